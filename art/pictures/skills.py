"""The eight skill cards' pictures: an emblem on an enamel tile of the skill's colour."""

from kit import motifs
from kit.finishes import BRIGHT_GOLD, GOLD, IVORY, MIDNIGHT, OUTLINE, RUBY, SAPPHIRE, enamel
from kit.picture import Picture, save
from kit.shapes import box, disc, glow, line, oval, path, plump, sheen, star_outline, turned

SIDE = 256
EDGE = OUTLINE, 2.2


def tile(picture, light, dark):
    picture.relief(box(-94, -96, 94, 92, 44), GOLD, 6, shadow=2.5, outline=(OUTLINE, 2))
    picture.paint(box(-86, -88, 86, 84, 36, fill="#4a2408"))
    face = picture.well(box(-84.5, -86.5, 84.5, 82.5, 35), enamel(light, dark), 5)
    rays = "".join(turned(path("M0 0L-17 -130H17Z"), 30 * i) for i in range(12))
    picture.paint(f'<g fill="#fff" opacity="0.08">{rays}</g>' + glow(0, -4, 92, 92, "#fff", 0.4), face)
    picture.paint(sheen(-78, -81, 78, -30, 30, 0.2), face)


def shield(picture):
    outline = path("M0 -70Q26 -52 58 -52C62 8 46 48 0 71C-46 48 -62 8 -58 -52Q-26 -52 0 -70Z")
    picture.relief(outline, BRIGHT_GOLD, 8, shadow=5, outline=EDGE)
    with picture.placed(0, -1, 0.79):
        face = picture.relief(outline, IVORY, 14, outline=("#6a380c", 2))
        picture.paint(box(0, -80, 80, 80, 0, fill="#27418c", opacity=0.16), face)
    picture.relief(plump(star_outline(0, -3, 29, 14), 3), SAPPHIRE, 13, shadow=2)
    motifs.glint(picture, -50, -48, 15)


def escort(picture):
    picture.paint(line("M0 26V66M-47 62V70M47 62V70", 7, "#fff", opacity=0.75))
    for x in -47, 47:
        with picture.placed(x, 34, 0.56):
            motifs.aeroplane(picture, SAPPHIRE, IVORY)
    with picture.placed(0, -24, 1.04):
        motifs.aeroplane(picture, IVORY, RUBY)


def rebound(picture):
    picture.relief(plump(star_outline(34, -2, 44, 25, 9), 1.5), BRIGHT_GOLD, 9, shadow=3, outline=EDGE)
    arrow = line("M-56 40H2C52 40 52 -36 2 -36H-28", 22) + plump("M-26 -64V-8L-68 -36Z", 4)
    picture.relief(arrow, IVORY, 10, shadow=5, outline=EDGE)


def second_hop(picture):
    for x in -55, -6, 48:
        picture.relief(oval(x, 55, 20, 11), GOLD, 4, shadow=3, outline=EDGE)
        picture.relief(oval(x, 51, 19, 9), BRIGHT_GOLD, 4)
    hops = line("M-57 36C-52 -26 -18 -26 -8 34C-4 -86 44 -86 48 0", 14) + plump("M26 -2L70 -6L51 32Z", 3)
    picture.relief(hops, IVORY, 7, shadow=5, outline=EDGE)
    motifs.glint(picture, -44, -48, 16)


def tailwind(picture):
    gusts = (line("M-66 -30H-26C0 -30 -2 -62 -22 -61Q-33 -60 -35 -51", 10) + line("M-68 -4H-30", 10) +
             line("M-66 24H-38", 10) + line("M-58 48H8C32 48 30 70 14 69", 10))
    picture.relief(gusts, IVORY, 5, shadow=3, outline=("#075a78", 2))
    with picture.placed(24, -4, 0.98, 68):
        motifs.aeroplane(picture, BRIGHT_GOLD, RUBY)


def pursuit(picture):
    sight = line("M0 -52A52 52 0 0 1 0 52A52 52 0 0 1 0 -52M0 -66V-40M0 66V40M-66 0H-40M66 0H40", 9)
    with picture.placed(6, -8):
        picture.relief(sight, MIDNIGHT, 4.5, shadow=3)
    with picture.placed(-4, 2, 1.05, 45):
        picture.relief(path("M-12 34Q-20 58 0 84Q20 58 12 34Z"), enamel("#fff7b0", "#ffc21c"), 10, outline=EDGE)
        picture.relief(plump("M0 -4L29 28V42L0 28L-29 42V28Z", 2), RUBY, 6, shadow=4, outline=EDGE)
        hull = picture.relief(path("M0 -62C24 -40 22 6 14 36H-14C-22 6 -24 -40 0 -62Z"), IVORY, 16, shadow=3,
                              outline=EDGE)
        picture.relief(oval(0, -58, 40, 26), RUBY, 12, inside=hull)
        picture.relief(disc(0, -8, 8), SAPPHIRE, 7, outline=("#cc861f", 3))


def free_start(picture):
    for x, mirror in (-24, True), (24, False):
        with picture.placed(x, -22, 0.58, 16 if mirror else -16, mirror):
            motifs.wing(picture)
    picture.paint(line("M-24 54V64M0 60V72M24 54V64", 6, "#fff", opacity=0.75))
    picture.paste(motifs.die(IVORY, (2, 4, 6), yaw=-17, pitch=-17, roll=-6), SIDE / 2, SIDE / 2, 146, shadow=5)
    motifs.glint(picture, 4, -64, 13)


def safe_arrival(picture):
    picture.relief(oval(-38, 60, 27, 10), GOLD, 6, shadow=3, outline=EDGE)
    cloth = picture.relief(path("M-38 -54C-4 -74 22 -34 64 -54V14C22 34 -4 -6 -38 14Z"), IVORY, 6, shadow=5,
                           outline=EDGE)
    stripes = "".join(line(f"M-38 {y}c34 -20 60 20 102 0", 22.7, "#16204a", stroke_linecap="butt")
                      for y in (-42.7, 2.7))
    rows = picture.mask(stripes)
    columns = picture.mask(box(-12.5, -90, 13, 90, 0) + box(38.5, -90, 70, 90, 0))
    picture.fill(cloth * abs(rows - columns), "#16204a")
    picture.paint(box(8, -70, 34, 30, 0, fill="#16204a", opacity=0.25), cloth, soften=6)
    picture.relief(line("M-40 -60V58", 10) + disc(-40, -64, 9), BRIGHT_GOLD, 6, shadow=3, outline=EDGE)
    picture.relief(line("M8 38L21 51L8 64M34 38L47 51L34 64", 9), BRIGHT_GOLD, 4.5, shadow=3, outline=EDGE)


SKILLS = [
    ("防打回", shield, "#4a8cff", "#1638b8"),
    ("护航", escort, "#ffe63c", "#eea00a"),
    ("反打", rebound, "#ff4c50", "#a81026"),
    ("再跳", second_hop, "#3cdc6c", "#0a8438"),
    ("借风", tailwind, "#2ce0ec", "#058cb0"),
    ("追打", pursuit, "#ff9030", "#dc4a06"),
    ("免六", free_start, "#ac68ff", "#5a20c0"),
    ("稳进", safe_arrival, "#ff5cb0", "#c0146c"),
]

for name, emblem, *shades in SKILLS:
    card = Picture(SIDE, SIDE, 3)
    with card.placed(SIDE / 2, SIDE / 2, SIDE / 200):
        tile(card, *shades)
        emblem(card)
    save(card.image(), f"skill-{name}")
