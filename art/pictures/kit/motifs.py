"""Things that appear in more than one picture. Each is drawn about the origin: see Picture.placed."""

import numpy as np
from PIL import Image

from .fields import mix, rgb, unit
from .finishes import BRIGHT_GOLD, GOLD, IVORY, LAMP, OUTLINE, SAPPHIRE, WHITE, enamel
from .shapes import box, disc, glow, oval, path, plump, sheen, twinkle, with_mirror_image

CLOUD = enamel("#ffffff", "#a9bdf0", 0.2)


def plate(picture, radius, rim, rim_finish, face, gloss=0.16, lip=2):
    """A key that fills the picture: an enamel face in a metal rim, standing on a dark lip. Returns the face's mask.

    Between its corners it is the same all the way across, so it can be stretched or sliced.
    """
    w, h = picture.width, picture.height - lip
    picture.paint(box(0, 0, w, h + lip, radius, fill=OUTLINE, opacity=0.85))
    picture.relief(box(0.7, 0.7, w - 0.7, h - 0.2, radius - 0.7), rim_finish, 0.8 * rim)
    edge = rim + 0.7
    picture.paint(box(edge - 0.6, edge - 0.6, w - edge + 0.6, h - rim + 0.4, radius - edge + 0.6, fill="#2a1606",
                      opacity=0.75))
    mask = picture.relief(box(edge, edge, w - edge, h - rim - 0.2, radius - edge), face, 0.075 * h)
    picture.paint(sheen(edge + 2, edge + 1.5, w - edge - 2, 0.48 * h, max(radius - edge - 3, 2), gloss), mask)
    return mask


def medallion(picture, face, rim=11):
    """A round enamel face in a gold ring, 200 across. Returns the face's mask."""
    picture.relief(disc(0, 0, 98), GOLD, 0.62 * rim, outline=(OUTLINE, 2))
    picture.paint(disc(0, 0, 99.5 - rim, fill="#4a2408"))
    return picture.well(disc(0, 0, 98 - rim), face, 6)


def glint(picture, x, y, size):
    picture.paint(glow(x, y, size, size, "#ffe9a8", 0.7) + twinkle(x, y, size, fill="#fffdf0"))


def wing(picture, finish=BRIGHT_GOLD):
    """A feathered wing that spreads 100 to the right."""
    feathers = ["M0 12L44 16Q58 18 56 24Q40 40 0 32Z", "M0 -2L62 -4Q80 -6 78 2Q60 26 0 20Z",
                "M0 -10Q40 -14 88 -34Q102 -38 99 -27Q84 8 0 8Z"]
    for feather in feathers:
        picture.relief(path(feather), finish, 6, shadow=2.5, outline=(OUTLINE, 1.6))


def cloud(picture, finish=CLOUD, inside=None):
    """100 across."""
    puffs = disc(-32, 6, 17) + disc(-8, -7, 24) + disc(20, 0, 19) + disc(37, 10, 13) + box(-32, 4, 37, 23, 0)
    picture.relief(puffs, finish, 13, shadow=3, inside=inside)


def aeroplane(picture, body=IVORY, trim=SAPPHIRE):
    """A toy aeroplane from above, nose up, 100 across."""
    edge = (OUTLINE, 2)
    wings = with_mirror_image(plump("M0 -17L43 -3Q48 3 43 7L0 6Z", 4) + plump("M0 29L18 37V41L0 39Z", 3.5))
    spread = picture.relief(wings, body, 6, shadow=4, outline=edge)
    picture.relief(with_mirror_image(box(31, -20, 39, 20, 0)), trim, 1.5, inside=spread)
    picture.relief(oval(0, -43, 21, 3.5), GOLD, 3, outline=edge)
    picture.relief(path("M0 -46C19 -46 17 -8 11 14Q6 44 0 45Q-6 44 -11 14C-17 -8 -19 -46 0 -46Z"), body, 12,
                   shadow=2, outline=edge)
    picture.relief(oval(0, -16, 7.5, 12), SAPPHIRE, 7)


_PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
         4: [(-1, -1), (-1, 1), (1, -1), (1, 1)], 5: [(-1, -1), (-1, 1), (0, 0), (1, -1), (1, 1)],
         6: [(x, y) for x in (-0.9, 0.9) for y in (-1.08, 0, 1.08)]}


def _rotation(axis, degrees):
    c, s = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    a, b = (axis + 1) % 3, (axis + 2) % 3
    matrix = np.eye(3, dtype=np.float32)
    matrix[a, a], matrix[a, b], matrix[b, a], matrix[b, b] = c, -s, s, c
    return matrix


def die(finish, faces, yaw=-36, pitch=-28, roll=0, side=640):
    """An image of a rounded die, traced in three dimensions. `faces` are those at its right, top and front."""
    core, rounding, pip_spacing = 0.72, 0.28, 0.46
    to_view = _rotation(2, roll) @ _rotation(0, pitch) @ _rotation(1, yaw)
    y, x = np.mgrid[-1.6:1.6:side * 1j, -1.6:1.6:side * 1j].astype(np.float32)
    point = np.stack([x, y, np.full_like(x, 2)], -1) @ to_view
    for _ in range(48):
        outward = point - np.clip(point, -core, core)
        gap = np.linalg.norm(outward, axis=-1) - rounding
        point -= np.minimum(gap, 1)[..., None] * to_view[2]
    normal = unit(outward) @ to_view.T
    colour = finish(normal, (y + 1.6) / 3.2)
    for axis, face in enumerate(faces):
        across = [a for a in range(3) if a != axis]
        radius = 0.36 if face == 1 else 0.19
        dark, light = ("#7c0a1c", "#ff4a48") if face in (1, 4) else ("#070c26", "#3558b4")
        for pip in _PIPS[face]:
            offset = (point[..., across] - np.float32(pip) * pip_spacing) / radius
            distance = np.where(np.abs(point[..., axis]) > 0.95, np.linalg.norm(offset, axis=-1), 9)
            far_wall = -(offset @ to_view.T[across]) @ LAMP
            colour = mix(colour, WHITE, np.clip(far_wall, 0, 1) * (1.22 - distance) * 4)
            colour = mix(colour, mix(rgb(dark), rgb(light), 0.4 + 0.7 * far_wall), (1 - distance) * 20)
    pixels = np.concatenate([np.clip(colour, 0, 1), (gap < 0.004)[..., None]], -1)
    return Image.fromarray((pixels * 255).astype(np.uint8))
