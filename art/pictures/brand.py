"""The game's name in raised gold on a winged navy plaque, in Chinese and in English."""

import numpy as np

from kit import motifs
from kit.fields import shift
from kit.finishes import GOLD, IVORY, OUTLINE, SEAT_SHADES, enamel, metal
from kit.picture import Picture, save
from kit.shapes import box, disc, glow

WIDTH, HEIGHT, OVERSAMPLING = 1120, 330, 2
LETTER_GOLD = metal([(-0.1, "#6a300a"), (0.2, "#c8700f"), (0.42, "#f7a823"), (0.62, "#ffd34f"), (0.82, "#fff0a6"),
                     (1.05, "#fffef2")], 0.98, 0.36)


def lettering(text, y, size, stretch, spacing, weight):
    return (f'<text transform="translate({WIDTH / 2} {y}) scale({stretch} 1)" font-family="Smiley Sans" '
            f'font-size="{size}" letter-spacing="{spacing}" text-anchor="middle" stroke="#000" '
            f'stroke-width="{weight}">{text}</text>')


def centred(mask):
    """By its ink, which leans to the right of the text's own middle."""
    columns = np.flatnonzero(mask.max(0) > 0.5)
    return shift(mask, (mask.shape[1] - columns[0] - columns[-1]) / 2, 0)


def extruded(mask, by):
    return np.maximum.reduce([shift(mask, 0.25 * step, step) for step in range(by * OVERSAMPLING + 1)])


def board(left, top, right, bottom):
    """Part of the plaque, leaning as the letters do."""
    return box(left, top, right, bottom, 44, transform=f"translate({0.07 * (top + bottom)} 0) skewX(-8)")


def title(plaque_shape, rows, glints):
    """Each row is a (lettering, finish, bevel) triple."""
    picture = Picture(WIDTH, HEIGHT, OVERSAMPLING)
    for x, mirror in (164, True), (WIDTH - 164, False):
        with picture.placed(x, 172, 1.6, 12 if mirror else -12, mirror):
            motifs.wing(picture)
    plaque = picture.mask(plaque_shape)
    picture.relief(picture.grown(plaque, 9), GOLD, 6, shadow=7, outline=(OUTLINE, 2))
    picture.relief(plaque, enamel("#2c4ea4", "#0f1a4a", 0.3), 9, outline=("#3c1c06", 1.5))
    picture.paint(glow(WIDTH / 2, 170, 430, 150, "#5c9cff", 0.55), plaque)
    for svg, finish, bevel in rows:
        face = centred(picture.mask(svg))
        picture.relief(extruded(face, 9), enamel("#a4560c", "#6a2e06", 0), 2, shadow=5, outline=(OUTLINE, 3))
        picture.relief(face, finish, bevel)
    for seat, shades in enumerate(SEAT_SHADES):
        with picture.placed(WIDTH / 2 - 16 + 58 * (seat - 1.5), 291):
            picture.relief(disc(0, 0, 20), GOLD, 5, shadow=3, outline=(OUTLINE, 2))
            picture.relief(disc(0, 0, 14), enamel(*shades, gloss=1), 13, outline=("#3c1c06", 1))
    for glint in glints:
        motifs.glint(picture, *glint)
    return picture.image()


save(title(board(140, 44, 980, 284),
           [(lettering("澜岛飞行棋", 224, 176, 1.07, 0, 3), LETTER_GOLD, 6)],
           [(226, 40, 26), (930, 286, 20)]), "brand/zh")
save(title(board(140, 108, 980, 284) + board(348, 20, 772, 200),
           [(lettering("LANDAO", 99, 74, 1.4, 7, 4), IVORY, 5),
            (lettering("FLIGHT CHESS", 242, 136, 1.04, 3, 6), LETTER_GOLD, 8)],
           [(226, 104, 26), (930, 286, 20)]), "brand/en")
