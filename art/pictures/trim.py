"""The atlas of badges, keys and plates. The game cuts it at the frames listed at the end of this file."""

from functools import partial

import numpy as np
from PIL import Image

from kit import motifs
from kit.finishes import BRIGHT_GOLD, GOLD, IVORY, MIDNIGHT, NAVY, OLD_GOLD, OUTLINE, SAPPHIRE, enamel, metal
from kit.picture import Picture, portrait, save
from kit.shapes import box, disc, fade, glow, line, path, plump, turned, twinkle, with_mirror_image

ATLAS_SIZE = 900, 540

# By seat: the pilot, the shades behind it (deeper than its fur), and its portrait's size as a share of the badge's.
PILOTS = [("hamster", ("#ffd83c", "#c88400"), 0.88), ("rabbit", ("#3c8cff", "#123ca8"), 0.98),
          ("fox", ("#d81c38", "#780a20"), 1.0), ("frog", ("#0ca858", "#04542e"), 0.86)]

# Light enough all over for dark ink.
HONEY = metal([(0, "#b86a14"), (0.4, "#f2ac30"), (0.62, "#ffcd55"), (0.85, "#ffe690"), (1.1, "#fff9e0")], 0.84, 0.42)
DUSK_CLOUD = enamel("#8fa6e6", "#34488e", 0.1)


def pilot_badge(seat, picture):
    x, y, size = picture.width / 2, picture.height / 2, min(picture.width, picture.height)
    pilot, shades, share = PILOTS[seat]
    with picture.placed(x, y, size / 200):
        face = motifs.medallion(picture, enamel(*shades), rim=12)
        # Ears and goggles may rise over the ring; the shoulders stay behind it.
        window = np.maximum(face, picture.mask(box(-100, -100, 100, 0, 0)))
    picture.paste(portrait(pilot), x, y + 0.01 * size, share * size, inside=window, shadow=0.025 * size)


def roll_key(picture):
    x, y = picture.width / 2, picture.height / 2
    with picture.placed(x, y, picture.height / 200):
        face = motifs.medallion(picture, SAPPHIRE, rim=12)
        rays = "".join(turned(path("M0 0L-12 -100H12Z"), 30 * i) for i in range(12))
        picture.paint(f'<g fill="#9cc8ff" opacity="0.14">{rays}</g>' + glow(0, 0, 90, 90, "#7fc0ff", 0.8), face)
        picture.relief("".join(turned(disc(0, -92, 2.8), 22.5 * i) for i in range(16)), IVORY, 2.8, shadow=0.8)
    picture.paste(motifs.die(BRIGHT_GOLD, (3, 1, 5), roll=10), x, y, 136, shadow=6)
    motifs.glint(picture, 139, 48, 14)
    motifs.glint(picture, 38, 122, 8)


def gear(picture):
    with picture.placed(picture.width / 2, picture.height / 2 - 0.7, 0.265):
        teeth = "".join(turned(plump("M-17 -60L-11 -90H11L17 -60Z", 6), 45 * i) for i in range(8))
        picture.relief(teeth + disc(0, 0, 72), GOLD, 14, shadow=4, outline=(OUTLINE, 4))
        picture.relief(disc(0, 0, 46), OLD_GOLD, 5)
        picture.well(disc(0, 0, 33), NAVY, 10)


def top_bar(picture):
    """Drawn across the whole screen, so it changes only slowly from side to side."""
    w, h = picture.width, picture.height
    picture.relief(box(-40, -40, w + 40, h - 2, 0), enamel("#22335f", "#0e1634"), 1)
    picture.paint(glow(w / 2, 0, 0.6 * w, 0.8 * h, "#4a74d0", 0.3))
    picture.paint(fade("under", "#03051a", [0, 0.6]) + box(0, h - 11, w, h - 4, 0, fill="url(#under)"))
    picture.paint(box(0, h - 2, w, h, 0, fill=OUTLINE, opacity=0.6))
    picture.relief(box(-40, h - 4, w + 40, h - 1, 0), GOLD, 1.5)
    picture.paint(fade("shine", "#fff6d0", [0, 0.1, 0.7, 0.1, 0], "across") +
                  box(0, h - 4, w, h - 2, 0, fill="url(#shine)"))


def score_chip(picture):
    motifs.plate(picture, 17, 1.5, enamel("#7184bc", "#39477c"), MIDNIGHT, gloss=0.08, lip=1)


def focus_chip(picture):
    face = motifs.plate(picture, 17, 2.8, BRIGHT_GOLD, enamel("#3059b4", "#172c72", 0.3), lip=1)
    picture.paint(glow(picture.width / 2, picture.height, 0.55 * picture.width, 22, "#6fb4ff", 0.55), face)


def dark_key(picture):
    motifs.plate(picture, 20, 2.6, GOLD, NAVY, gloss=0.13, lip=3)


def gold_key(picture):
    motifs.plate(picture, 20, 3, BRIGHT_GOLD, HONEY, gloss=0.42, lip=3)


def mode_banner(picture):
    """The mode's name is written between 0.47 and 0.795 of the width."""
    face = motifs.plate(picture, 22, 3.2, GOLD, enamel("#28448c", "#111c48", 0.25), gloss=0.1)
    picture.paint(glow(108, 44, 135, 62, "#5c9cff", 0.7), face)
    stars = (22, 22, 4), (44, 13, 2.5), (186, 18, 4.5), (203, 38, 2.5), (15, 42, 2)
    picture.paint("".join(twinkle(*star, fill="#ffe9a8") for star in stars))
    for x, y, scale in (32, 72, 0.62), (172, 74, 0.66), (104, 78, 0.9):
        with picture.placed(x, y, scale):
            motifs.cloud(picture, DUSK_CLOUD, inside=face)
    for x, mirror in (72, True), (140, False):
        with picture.placed(x, 41, 0.46, mirror=mirror):
            motifs.wing(picture)
    picture.paste(motifs.die(IVORY, (2, 4, 6), roll=-14), 86, 46, 52, shadow=2.5)
    picture.paste(motifs.die(BRIGHT_GOLD, (3, 1, 5), roll=12), 123, 41, 62, shadow=2.5)
    with picture.placed(408, 42, 0.29):
        arrow = line("M-72 -18A74 74 0 0 1 46 -58", 24) + plump("M76 -82L80 -22L22 -32Z", 5)
        picture.relief(arrow + turned(arrow, 180), BRIGHT_GOLD, 10, shadow=6, outline=(OUTLINE, 4))


def confirm_key(picture):
    w, h = picture.width, picture.height
    face = motifs.plate(picture, 25, 6, GOLD, HONEY, gloss=0.45, lip=5)
    picture.paint(glow(w / 2, h - 12, 0.5 * w, 26, "#fff0a8", 0.6), face)
    picture.paint(box(13, 13, w - 13, h - 17.5, 13, fill="none", stroke="#a8620f", stroke_width=1, opacity=0.35))


def glyph_key(picture):
    """The plate of a key whose caption starts at 0.33 of its width. Returns where its glyph goes."""
    motifs.plate(picture, 0.46 * picture.height, 2.2, GOLD, NAVY, gloss=0.13, lip=1.5)
    return 0.215 * picture.width, picture.height / 2 - 1


def book_key(picture):
    with picture.placed(*glyph_key(picture), 0.34):
        picture.relief(with_mirror_image(plump("M0 -24L48 -30V36Q20 34 0 43Z", 4)), GOLD, 5, shadow=4,
                       outline=(OUTLINE, 2))
        picture.relief(with_mirror_image(path("M1.5 -28Q18 -44 43 -39V27Q18 24 1.5 36Z")), IVORY, 7, shadow=2)
        rows = "".join(line(f"M11 {y}Q22 {y - 7} 34 {y - 6}", 4, "#b07a2a") for y in (-16, -1, 14))
        picture.paint(with_mirror_image(rows))


def play_key(picture):
    with picture.placed(*glyph_key(picture), 0.34):
        picture.relief(plump("M-18 -33L38 0L-18 33Z", 9), BRIGHT_GOLD, 14, shadow=4, outline=(OUTLINE, 2))


# Left, top, width, height and painter, in the order of the game's icon numbers.
FRAMES = [
    (2, 472, 65, 58, partial(pilot_badge, 0)),
    (80, 472, 57, 64, partial(pilot_badge, 1)),
    (153, 472, 64, 57, partial(pilot_badge, 2)),
    (226, 472, 64, 57, partial(pilot_badge, 3)),
    (654, 2, 184, 179, roll_key),
    (580, 2, 59, 57, gear),
    (480, 2, 88, 87, partial(pilot_badge, 0)),
    (2, 383, 369, 75, top_bar),
    (390, 383, 248, 56, score_chip),
    (650, 383, 248, 56, focus_chip),
    (2, 214, 145, 85, dark_key),
    (156, 214, 145, 85, gold_key),
    (2, 2, 458, 87, mode_banner),
    (2, 98, 466, 107, confirm_key),
    (2, 310, 157, 61, book_key),
    (470, 310, 147, 61, play_key),
]

atlas = Image.new("RGBA", ATLAS_SIZE)
for left, top, width, height, painter in FRAMES:
    frame = Picture(width, height)
    painter(frame)
    # The bar runs off the screen's edges: repeating its outermost pixels keeps it from fading into the gap there.
    bleed = 2 if painter is top_bar else 0
    pixels = np.pad(frame.image(), ((bleed, bleed), (bleed, bleed), (0, 0)), mode="edge")
    atlas.paste(Image.fromarray(pixels), (left - bleed, top - bleed))
save(atlas, "Riziviraz/Trim")
