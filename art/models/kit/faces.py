"""Features of a friendly face, as reliefs to press onto a head (x across, y up, z outwards)."""
import numpy as np

from models.kit.palette import INK, WHITE
from models.kit.shapes import Shape, cushion, dome, fine, mix, ramp, spline, steps, tube


def eye(width, height, iris, side=1):
    """A glossy eye whose glints sit on the same side in both eyes (`side` is -1 for the mirrored one)."""
    def shade(p):
        r = np.hypot(p[:, 0] / width, p[:, 1] / height)
        pupil = np.hypot(p[:, 0] / width, p[:, 1] / height - 0.14)
        return mix(INK, iris, ramp(0.56, 0.7, pupil) * ramp(0.98, 0.84, r) * ramp(0.3, -0.5, p[:, 1] / height))
    depth = width * 0.42
    made = dome(width, height, depth, 10).paint(shade, "Eye")
    made += dome(width * 0.33, width * 0.36, 0.008, 6).at(-side * width * 0.28, height * 0.38,
                                                          depth * 0.93).paint(WHITE, "Glint")
    if fine():
        made += dome(width * 0.14, width * 0.14, 0.004, 6).at(side * width * 0.36, -height * 0.36,
                                                              depth * 0.87).paint(WHITE, "Glint")
        made += dome(width * 1.1, height * 1.05, depth * 0.5).at(side * width * 0.05, 0).paint(WHITE, "Cloth")
    return made


def eyes(head, x, z, width, height, iris):
    return head.press(eye(width, height, iris), x, z) + head.press(eye(width, height, iris, -1), -x, z)


def line(knots, radius, color=INK):
    return tube([(x, y, 0) for x, y in knots], radius, 3, across=(0, 0, 1)).paint(color, "Cloth")


def grin(width, depth, curl=0.2):
    """An open smile with a tongue, hanging from y = 0."""
    knots = [(1, curl), (0.5, curl * 0.2), (0, 0), (-0.5, curl * 0.2), (-1, curl), (-0.72, -0.6), (0, -1), (0.72, -0.6)]
    mouth = cushion(spline(knots, steps(1), closed=True) * (width, depth), 0.004, 3 if fine()
                    else 2).paint("#5c1020", "Cloth")
    return mouth + dome(width * 0.5, depth * 0.27, 0.012, 6).at(0, -depth * 0.66, 0.004).paint("#ff6f83", "Cloth")


def muzzle_lines(width, drop):
    """The split upper lip below a nose at the origin."""
    knots = [(0, 0), (0.004, -drop * 0.6), (width * 0.45, -drop), (width * 0.85, -drop * 0.8), (width, -drop * 0.4)]
    return line(knots, 0.0065, "#7a2c2c").pair() if fine() else Shape()


def spot(p, x, z, width, height, soft=0.3):
    """How far points lie inside a pair of mirrored oval patches on the front of a head."""
    r = np.hypot((abs(p[:, 0]) - x) / width, (p[:, 2] - z) / height)
    return ramp(1 + soft, 1 - soft, r) * ramp(0.1, -0.1, p[:, 1])
