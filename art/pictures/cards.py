"""The playing cards of the card-peek demo. They are opaque to their edges: the card's mesh rounds the corners."""

from kit import motifs
from kit.finishes import BRIGHT_GOLD, GOLD, IVORY, OUTLINE, RUBY, SAPPHIRE, SEAT_SHADES, enamel
from kit.picture import Picture, portrait, save
from kit.shapes import box, disc, glow, line, path, plump, star_outline, turned, twinkle, with_mirror_image

WIDTH, HEIGHT = 400, 560
BLACK = "#141c40", enamel("#34467e", "#0e1534", 0.5)
RED = "#cc1830", enamel("#f8443e", "#b8122a", 0.5)

_STEM = path("M0 6Q4 38 19 50H-19Q-4 38 0 6Z")

# The shape, 100 high, then the flat ink of the index and the finish of the large pips.
SUITS = {
    "spade": (path("M0 -52C14 -28 46 -14 46 10C46 36 12 40 0 16C-12 40 -46 36 -46 10C-46 -14 -14 -28 0 -52Z") + _STEM,
              *BLACK),
    "club": (disc(0, -27, 23) + with_mirror_image(disc(25, 10, 23)) + disc(0, 0, 14) + _STEM, *BLACK),
    "heart": (path("M0 50C-14 26 -47 8 -47 -20C-47 -52 -8 -56 0 -24C8 -56 47 -52 47 -20C47 8 14 26 0 50Z"), *RED),
    "diamond": (path("M0 -53Q17 -23 40 0Q17 23 0 53Q-17 23 -40 0Q-17 -23 0 -53Z"), *RED),
}


def pairs(*heights):
    return [(x, y) for y in heights for x in (-64, 64)]


# Where the pips stand, from the card's centre.
PIPS = {
    "5": pairs(-150, 150) + [(0, 0)],
    "7": pairs(-156, 0, 156) + [(0, -78)],
    "9": pairs(-168, -56, 56, 168) + [(0, 0)],
    "10": pairs(-168, -56, 56, 168) + [(0, -112), (0, 112)],
}


def paper(picture):
    picture.fill(picture.mask(box(-200, -280, 200, 280, 0)), "#f4ecd8")
    picture.paint(glow(0, 0, 330, 420, "#fffef8", 1))
    picture.relief(box(-190, -270, 190, 270, 18, fill="none", stroke="#000", stroke_width=3), GOLD, 1.5)


def indices(picture, rank, suit):
    """In all four corners, since any corner may be lifted first."""
    shape, ink, _ = SUITS[suit]
    size = 78 if len(rank) == 1 else 62
    index = (f'<text font-family="Noto Sans" font-weight="bold" font-size="{size}" '
             f'text-anchor="middle">{rank}</text><g transform="translate(0 36) scale(0.46)">{shape}</g>')
    top = "".join(f'<g fill="{ink}" transform="translate({x} -196)">{index}</g>' for x in (-148, 148))
    picture.paint(top + turned(top, 180))


def pip(picture, suit, x, y, scale):
    shape, _, finish = SUITS[suit]
    with picture.placed(x, y, scale, 180 if y > 0 else 0):
        picture.relief(shape, finish, 16, outline=("#d8a038", 2.5))


def ace(picture, suit):
    for x, mirror in (-58, True), (58, False):
        with picture.placed(x, -14, 1.2, 14 if mirror else -14, mirror):
            motifs.wing(picture)
    pip(picture, suit, 0, 0, 2.1)
    picture.relief(plump(star_outline(0, -2, 32, 15), 3), BRIGHT_GOLD, 14, shadow=3)


def king(picture, suit):
    """The fox, crowned, in each half of a panel."""
    picture.relief(box(-112, -232, 112, 232, 26), GOLD, 5, outline=("#6a380c", 1))
    panel = picture.well(box(-105, -225, 105, 225, 20), enamel("#27418c", "#27418c"), 4)
    fox = portrait("fox")
    for turn, side, face in (0, -1, fox), (180, 1, fox.rotate(180)):
        with picture.placed(0, 0, turn=turn):
            picture.paint(glow(0, -120, 130, 130, "#7fc0ff", 0.7), panel)
            picture.relief(path("M-100 0Q-92 -52 0 -56Q92 -52 100 0Z"), RUBY, 16, inside=panel)
            picture.paste(face, WIDTH / 2, HEIGHT / 2 + 112 * side, 196, inside=panel, shadow=3)
            crown = plump("M-26 -166L-34 -200L-15 -185L0 -208L15 -185L34 -200L26 -166Z", 3)
            picture.relief(crown, BRIGHT_GOLD, 7, shadow=2, outline=(OUTLINE, 1.5))
            picture.relief(disc(0, -177, 6), RUBY, 6)
    picture.relief(box(-108, -9, 108, 9, 0), GOLD, 6, shadow=2)
    picture.relief(disc(0, 0, 30), IVORY, 6, shadow=3, outline=("#d8a038", 3))
    pip(picture, suit, 0, 0, 0.38)


def card_face(picture, suit, rank):
    paper(picture)
    indices(picture, rank, suit)
    if rank == "A":
        ace(picture, suit)
    elif rank == "K":
        king(picture, suit)
    else:
        for x, y in PIPS[rank]:
            pip(picture, suit, x, y, 0.9 if rank == "5" else 0.74)


def card_back(picture):
    paper(picture)
    picture.relief(box(-184, -264, 184, 264, 14), GOLD, 4)
    field = picture.well(box(-177, -257, 177, 257, 9), enamel("#1c2f6c", "#1c2f6c"), 4)
    picture.paint(glow(0, 0, 260, 330, "#4a86f0", 0.6), field)
    trellis = "".join(line(f"M{x - 240} -320l480 640", 1.3, "#f4bc45", opacity=0.4) for x in range(-420, 421, 60))
    stars = "".join(twinkle(30 * i, 40 * j, 8, fill="#ffe18c", opacity=0.75)
                    for i in range(-5, 6) for j in range(-6, 7) if (i + j) % 2)
    picture.paint(with_mirror_image(trellis) + stars, field)
    picture.drop_shadow(picture.mask(disc(0, 0, 122)), 6)
    with picture.placed(0, 0, 1.2):
        motifs.medallion(picture, SAPPHIRE, rim=9)
        for quarter, shades in enumerate(SEAT_SHADES):
            with picture.placed(0, 0, turn=90 * quarter + 45), picture.placed(0, -50, 0.62):
                motifs.aeroplane(picture, enamel(*shades), IVORY)
        picture.relief(disc(0, 0, 13), BRIGHT_GOLD, 12, shadow=2, outline=(OUTLINE, 1.5))


def save_card(name, painter, *arguments):
    picture = Picture(WIDTH, HEIGHT, 2)
    with picture.placed(WIDTH / 2, HEIGHT / 2):
        painter(picture, *arguments)
    save(picture.image().convert("RGB"), name, folder="Cards")


save_card("back", card_back)
for card in ("spade", "A"), ("heart", "K"), ("diamond", "9"), ("club", "7"), ("heart", "10"), ("spade", "5"):
    save_card("-".join(card).lower(), card_face, *card)
