"""The classic board in navy enamel and gold, laid out as the player sees it: x right, y away.

One side is modelled, the red one, and turned three times. The game finds the lamps by name, and lights them itself.
"""
import bpy
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from models.kit import export
from models.kit.palette import CREAM, GOLD, SEATS
from models.kit.shapes import (cushion, dome, inset, join, lathe, mix, moulding, ramp, rgb, rounded, skin, slab, star,
                               star_outline, unit)

DEEP_NAVY = "#0e184e"
PITCH = 0.4
BOTTOM, FLOOR, TILE_TOP = -0.165, -0.05, 0.08
FLOOR_HALF, OUTER_HALF = 3.56, 3.89
# In the direction of play. The yellow is colder than the seat's, to set it apart from the gold.
SIDES = (("R", SEATS[2]), ("Y", "#ffd912"), ("B", SEATS[1]), ("G", SEATS[3]))

FINISHES = {"Enamel": {"roughness": 0.36}, "Gold": {"roughness": 0.34, "metallic": 0.7},
            "Lamp": {"glow": 2.2 * rgb("#ffc670")}}


def _plan(*corners):
    """Counter-clockwise corners, given in lattice units."""
    return np.array(corners, float) * PITCH


def _rectangle(x, y, width, depth):
    return _plan(*[(x + sx * width / 2, y + sy * depth / 2) for sx, sy in [(-1, -1), (1, -1), (1, 1), (-1, 1)]])


# A triangle begins at its right angle.
TRACK = ([_rectangle(x, -7.5, 1, 2) for x in (0, -1, -2)] + [_plan((-2.5, -6.5), (-4.5, -6.5), (-2.5, -8.5))]
         + [_rectangle(-3.5, y, 2, 1) for y in (-6, -5)]
         + [_plan((-2.5, -4.5), (-2.5, -2.5), (-4.5, -4.5)), _plan((-4.5, -2.5), (-4.5, -4.5), (-2.5, -2.5))]
         + [_rectangle(x, -3.5, 1, 2) for x in (-5, -6)] + [_plan((-6.5, -2.5), (-8.5, -2.5), (-6.5, -4.5))]
         + [_rectangle(-7.5, y, 2, 1) for y in (-2, -1)])
TAKE_OFF = _plan((-4.5, -8.5), (-2.5, -8.5), (-4.5, -6.5))
RUNWAY_STOPS = [-5.926 + i for i in range(6)]
RUNWAY = [_rectangle(0, y, 1, 1) for y in RUNWAY_STOPS[:-1]]
HOME = _plan((0, 0), (-1.42, -1.42), (1.42, -1.42))
HANGAR = _rectangle(-6.5, -6.5, 4, 4)
LANE = _plan(*[(x, 23 / 6) for x in (-2.02, -1.47, -0.92, 0.92, 1.47, 2.02)])


def _turned(points, side):
    return np.asarray(points) @ np.linalg.matrix_power([[0, -1], [1, 0]], side)


def _softened(outline, reach, segments):
    """Rounds each corner, from `reach` before it to `reach` after it."""
    t = np.linspace(0, 1, segments + 1)[:, None]
    return np.vstack([corner + reach * (unit(before - corner) * (1 - t) ** 2 + unit(after - corner) * t ** 2)
                      for before, corner, after in zip(np.roll(outline, 1, 0), outline, np.roll(outline, -1, 0))])


def _tile(outline, color, side, corner=0.075, segments=2):
    """A sweet of enamel: deep at the foot, and paler on the part of its top that lies towards the moon."""
    def ring(distance, z):
        points = _softened(inset(outline, distance), corner - distance * 0.6, segments)
        return np.column_stack([points, np.full(len(points), z)])
    rings = [ring(0.008, FLOOR), ring(0.011, TILE_TOP - 0.04), ring(0.024, TILE_TOP - 0.011), ring(0.052, TILE_TOP)]
    moonward = _turned((-0.45, 0.9), -side % 4)
    reach = np.abs((outline - outline.mean(0)) @ moonward).max()

    def glaze(p):
        sheen = ramp(-1, 1, (p[:, :2] - outline.mean(0)) @ moonward / reach)
        top = mix(rgb(color) ** 1.15 * 0.9, mix(color, CREAM, 0.03), sheen)
        return mix(rgb(color) ** 1.5 * 0.22, top, ramp(FLOOR, TILE_TOP, p[:, 2]))
    return skin(rings + [np.tile([*outline.mean(0), TILE_TOP], (len(rings[0]), 1))]).paint(glaze)


def _pearl(radius):
    return lathe([(radius, TILE_TOP + 0.004), (radius * 0.8, TILE_TOP + 0.02), (0, TILE_TOP + 0.026)], 20, 0)


def _setting(radius, color, segments=12):
    """The shaded lip of a hollow."""
    hollow = lathe([(radius + 0.03, TILE_TOP + 0.002), (radius - 0.005, TILE_TOP + 0.0035)], segments, 0)
    return hollow.paint(lambda p: mix(rgb(color) ** 1.1 * 0.9, rgb(color) ** 1.5 * 0.3, p[:, 2] > TILE_TOP + 0.003))


def _emblem(outline, color):
    """An aeroplane on a triangle's pearl, flying away from its right angle."""
    half = np.array([(0.016, -0.06), (0.04, -0.075), (0.04, -0.055), (0.014, -0.032), (0.016, -0.008), (0.082, -0.026),
                     (0.082, -0.002), (0.017, 0.036), (0.013, 0.07), (0, 0.086)])
    plane = moulding(np.vstack([half, half[-2::-1] * (-1, 1)]), [(0, 0.012), (0, 0.03)], caps=True)
    nose = outline.mean(0) - outline[0]
    turn = np.degrees(np.arctan2(-nose[0], nose[1]))
    return plane.turn(z=turn).at(*outline.mean(0), TILE_TOP).paint(rgb(color) ** 1.6 * 0.55)


def _hangar(color, side):
    """Four dark berths, against which the aeroplanes show."""
    dish = lathe([(0.315, TILE_TOP + 0.004), (0, TILE_TOP + 0.004)], 28, 0)
    berth = (_setting(0.315, color, 28) + star(0.2, 0.012).at(z=TILE_TOP + 0.005).paint("#3549a0")
             + dish.paint(lambda p: mix("#22347c", "#0a1033", np.linalg.norm(p[:, :2], axis=1) / 0.315)))
    berths = berth.at(0.385, 0.385).around(4) + star(0.13, 0.03, 4, 0.36).at(z=TILE_TOP).paint(CREAM)
    return _tile(HANGAR, color, side, 0.3, 6) + berths.at(*HANGAR.mean(0))


def _radius(outline):
    return 0.128 if len(outline) == 4 else 0.118


def _side(side):
    own = SIDES[side][1]

    def cell(outline, color):
        tile = _tile(outline, color, side) + _setting(_radius(outline), color).at(*outline.mean(0))
        return tile if len(outline) == 4 else tile + _emblem(outline, color)
    track = join(cell(outline, SIDES[(side + k) % 4][1]) for k, outline in enumerate(TRACK))
    take_off = cell(TAKE_OFF, own) + _pearl(_radius(TAKE_OFF)).at(*TAKE_OFF.mean(0)).paint(CREAM)
    runway = join(cell(outline, own) for outline in RUNWAY) + _tile(HOME, own, side)
    return (track + take_off + runway + _hangar(own, side)).turn(z=-90 * side)


def _frame():
    outline = rounded(2 * OUTER_HALF, 2 * OUTER_HALF, 0.6, 8)
    width = OUTER_HALF - FLOOR_HALF
    foot = moulding(outline, [(0.02, BOTTOM), (-0.015, BOTTOM + 0.02), (0.02, BOTTOM + 0.05)])
    coping = moulding(outline, [(0.02, -0.03), (-0.015, 0), (0, 0.04), (0.04, 0.055), (0.08, 0.03)])
    kerb = moulding(outline, [(width - 0.06, 0.03), (width - 0.04, 0.05), (width - 0.01, 0.04), (width, FLOOR)])
    wall = moulding(outline, [(0.02, BOTTOM + 0.05), (0.02, -0.03)]).paint(DEEP_NAVY)
    band = moulding(outline, [(0.07, 0.03), (width - 0.05, 0.03)]).paint(DEEP_NAVY)

    middle = -OUTER_HALF + width / 2 + 0.01
    stations = np.linspace(-3.15, 3.15, 15)
    lamps = join(dome(0.04, 0.04, 0.035, 8).at(x, middle, 0.03) for x in stations[::2]).paint(CREAM, "Lamp")
    stars = join(star(0.075, 0.025, 4, 0.4).at(x, middle, 0.03) for x in stations[1::2])
    crown = star(0.15, 0.06).at(z=TILE_TOP)
    return (foot + coping + kerb + stars.around(4) + crown).paint(GOLD, "Gold") + wall + band + lamps.around(4)


def _night_sea(size=768):
    """The floor's picture: a star chart, which darkens round the feet of the tiles."""
    def mask(draw_on, blur=0.0):
        picture = Image.new("L", (2 * size, 2 * size))
        draw_on(ImageDraw.Draw(picture), lambda points: [tuple(p) for p in (points * (1, -1) / FLOOR_HALF + 1) * size])
        return np.asarray(picture.filter(ImageFilter.GaussianBlur(blur)).reduce(2)) / 255

    def tiles(draw, pixels):
        for side in range(4):
            for outline in TRACK + RUNWAY + [TAKE_OFF, HOME, HANGAR]:
                draw.polygon(pixels(_turned(outline, side)), 255)

    def stars(draw, pixels):
        chance = np.random.default_rng(7)
        for spot, radius in zip(chance.uniform(-3.5, 3.5, (330, 2)), 0.02 + 0.06 * chance.random(330) ** 4):
            draw.polygon(pixels(spot + star_outline(radius, 4, 0.36)), int(110 + 1800 * radius))

    axis = np.linspace(-FLOOR_HALF, FLOOR_HALF, size)
    distance = np.hypot(*np.meshgrid(axis, axis))
    sea = mix("#1f3b9c", "#0b1347", ramp(0.3, 3.2, distance))
    orbits = sum(1 - ramp(0.004, 0.016, np.abs(distance - radius)) for radius in (0.92, 1.0, 2.2))
    sea = mix(sea, GOLD, np.maximum(0.4 * orbits, mask(stars) ** 2))
    return sea * (1 - 0.95 * np.minimum(1.5 * mask(tiles, size / 48), 0.85))[..., None]


def _scatter(root, shape, places):
    """Objects that share one mesh, from (name, point, side) each."""
    first = export.add("Shared", shape, _material)
    for name, point, side in places:
        made = export.link(name, first.data, root)
        made.location[:2], made.rotation_euler.z = _turned(point, side), np.radians(-90 * side)
    bpy.data.objects.remove(first)


def _material(slot):
    return export.material(slot, **FINISHES[slot])


def main():
    export.new_scene()
    root = export.link("WarmBoard")
    export.add("Tiles", join(map(_side, range(4))) + _frame(), _material, root)
    floor = cushion(rounded(2 * FLOOR_HALF + 0.02, 2 * FLOOR_HALF + 0.02, 0.28), 0, 1).at(z=FLOOR).slot("Sea")
    export.drape(export.add("Sea", floor, parent=root), _night_sea(), 2 * FLOOR_HALF)

    sides = range(len(SIDES))
    for corners in (3, 4):
        cells = [(k, outline) for k, outline in enumerate(TRACK) if len(outline) == corners]
        _scatter(root, _pearl(_radius(cells[0][1])),
                 [(f"Dot_{side * len(TRACK) + k}", outline.mean(0), side) for side in sides for k, outline in cells])
    _scatter(root, _pearl(_radius(RUNWAY[0])), [(f"跑道点_{SIDES[side][0]}_{i}", (0, y * PITCH), side)
                                                for side in sides for i, y in enumerate(RUNWAY_STOPS)])
    chevron = np.array([(0.1, 0), (0, 0.125), (-0.095, 0.125), (0, 0), (-0.095, -0.125), (0, -0.125)])
    _scatter(root, slab(chevron, 0.04, 0.012).at(z=FLOOR),
             [(f"Lane_{SIDES[side][0]}_{i}", point, side) for side in sides for i, point in enumerate(LANE)])
    export.write("DuviduZazud/ClassicWarm/WarmBoard")


if __name__ == "__main__":
    main()
