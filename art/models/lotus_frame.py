"""The palace that holds the India board's tiles, laid out as the player sees it: x right, y away.

The game paints it by its slots' names, and adds the tiles and the docks' rings and discs itself.
"""
import numpy as np

from models.kit import export
from models.kit.shapes import (ball, box, bud, cushion, disc, dome, inset, join, lathe, moulding, onion, petal, rounded,
                               slab, star, star_outline, torus, window)

PITCH = 0.78
FLOOR, TILE_TOP, YARD_FLOOR = 0.46, 0.68, 0.55
SEAT_SLOTS = ("Yellow", "Blue", "Red", "Green")
# By seat: the signs of its yard's quadrant, and the turn that brings the near arm onto its own.
QUADRANTS = ((1, -1), (-1, 1), (-1, -1), (1, 1))
ARM_TURNS = (90, 270, 0, 180)
DOCKS = np.array([(3.93, 3.27), (6.28, 3.27), (3.93, 5.58), (6.11, 5.46)]) * 0.6157895
# On the near arm, in squares from the centre: the start and the other safe square.
SAFE_SQUARES = ((-1, -6), (1, -5))

PAINT = {"Yellow": ("#ffb314", "Enamel"), "Blue": ("#1c5be0", "Enamel"), "Red": ("#e21c30", "Enamel"),
         "Green": ("#05ac56", "Enamel"), "Gold": ("#ffb63a", "Gold"), "Sun": ("#ffe083", "Gold"),
         "Moon": ("#fff8a3", "Enamel"),
         "Ruby": ("#dc0c31", "Enamel"), "Bronze": ("#904412", "Gold"), "Honey": ("#ffb04a", "Lamp"),
         "Night": ("#182352", "Enamel")}


def _bead(outline, z, width=0.07, height=0.04):
    """A raised line along an outline."""
    return moulding(outline, [(0, z), (width * 0.25, z + height), (width * 0.75, z + height), (width, z)])


def _plinth():
    outline = rounded(12.9, 12.9, 0.5)
    foot = moulding(outline, [(0.04, -0.07), (-0.04, -0.02), (-0.04, 0.05), (0.06, 0.08)]).slot("Bronze")
    glow = moulding(outline, [(0.04, 0.07), (0.04, 0.13)]).slot("Honey")
    wall = moulding(outline, [(0.02, 0.13), (0.02, 0.56)]) + moulding(outline, [(0.08, 0.63), (0.48, 0.63)])
    floor = cushion(rounded(11.9, 11.9, 0.05, 1), 0, 1).at(z=FLOOR)
    coping = moulding(outline, [(0.02, 0.53), (-0.05, 0.57), (-0.05, 0.64), (0.02, 0.69), (0.1, 0.63)])
    kerb = moulding(rounded(12.0, 12.0, 0.16), [(0, 0.63), (0.03, 0.69), (0.1, 0.69), (0.13, FLOOR)])
    niche = window(0.3, 0.37).slot("Gold") + window(0.19, 0.28, 0.02).at(z=0.02).slot("Honey")
    arcade = join(niche.at(x, -6.43, 0.13) for x in np.linspace(-5.2, 5.2, 21))
    leaves = petal(0.3, 0.17, 0.035).turn(z=90).at(-0.09).pair().slot("Gold")
    frieze = join((leaves + dome(0.065, 0.065, 0.06, 6).slot("Ruby")).at(x, -6.18, 0.63)
                  for x in np.linspace(-5.1, 5.1, 13) if abs(x) > 1)
    return foot + glow + (wall + floor).slot("Night") + (coping + kerb).slot("Gold") + (arcade + frieze).around(4)


def _tower():
    drum = lathe([(0.56, -0.07), (0.56, 0.06), (0.5, 0.1), (0.5, 0.62)], 16, 0).slot("Night")
    rings = (torus(0.54, 0.045, 16, 4).at(z=0.08) + disc(0.57, 0.1, 16).at(z=0.6)).slot("Gold")
    windows = window(0.19, 0.36, 0.02).at(0, -0.49, 0.16).around(8).slot("Honey")
    calyx = bud(0.26, 0.25, 0.04).turn(x=50).at(0, 0.34, 0.69).around(10).slot("Ruby")
    cupola = onion(0.39, 0.58).at(z=0.7).slot("Sun") + ball(0.05, segments=6).at(z=1.3).slot("Honey")
    return drum + rings + windows + calyx + cupola


def lotus(radius, outer, inner, heart):
    """An open flower lying on z = 0, in three slots."""
    def whorl(count, length, lift, start):
        return petal(length, length * 0.62, length * 0.12).turn(x=lift).at(0, radius * 0.12, 0).around(count, start)
    return (whorl(8, radius * 0.9, 7, 0).slot(outer) + whorl(8, radius * 0.64, 22, 22.5).at(z=radius * 0.04).slot(inner)
            + dome(radius * 0.2, radius * 0.2, radius * 0.26, 8).at(z=radius * 0.04).slot(heart))


def _yard(color):
    """The far right yard: four dock cups on a dark carpet, and a lotus garden in the seat's colour behind."""
    lawn_outline = rounded(4.6, 4.6, 0.16) + 3.51
    lawn = slab(lawn_outline, YARD_FLOOR - FLOOR - 0.02).at(z=FLOOR).slot(color)
    kerb = moulding(lawn_outline, [(-0.02, FLOOR), (-0.02, 0.64), (0.02, 0.68), (0.06, 0.64),
                                   (0.08, 0.52)]).slot("Gold")
    carpet_outline = rounded(3.2, 2.95, 0.68, 5) + (3.13, 2.8)
    carpet = (slab(carpet_outline, 0.02).at(z=YARD_FLOOR - 0.02).slot("Night")
              + _bead(inset(carpet_outline, -0.025), 0.53, 0.08, 0.05).slot("Gold"))
    cup = lathe([(0.64, YARD_FLOOR), (0.585, 0.66), (0.52, 0.66), (0.52, YARD_FLOOR)], 24, 0).slot("Bronze")
    cups = join(cup.at(x, y) for x, y in DOCKS) + star(0.24, 0.05, 4, 0.35).at(3.13, 2.72, YARD_FLOOR).slot("Sun")

    sprig = join(petal(size, size * 0.5, 0.04).turn(z=a)
                 for a, size in [(-62, 0.36), (0, 0.52), (62, 0.36)]).slot("Sun")
    sprig += dome(0.07, 0.07, 0.07, 6).slot("Moon")
    garden = join(sprig.scale(1.3).at(x, 4.68) for x in (1.85, 2.8, 3.75))
    garden += join(sprig.turn(z=-90).at(5.0, y) for y in (1.85, 2.75, 3.65))
    pearl = dome(0.05, 0.05, 0.05, 5).slot("Moon")
    garden += join(pearl.at(along, 5.6) + pearl.at(5.62, along) for along in np.linspace(1.5, 4.3, 8))
    garden += lotus(0.72, "Sun", "Moon", "Ruby").at(4.98, 4.9)
    return lawn + kerb + carpet + cups + garden.at(z=0.53)


def _arm(color):
    """What lies on the near arm: its wedge of the centre, its stars, its gate arrow and its crest."""
    corners = np.array([(0, 0), (-1.13, -1.13), (1.13, -1.13)])
    wedge = slab(inset(corners, 0.035), 0.3, 0.02).at(z=FLOOR).slot(color)
    stars = join(slab(star_outline(0.27, waist=0.48), 0.05, 0.03).at(x * PITCH, y * PITCH, TILE_TOP)
                 for x, y in SAFE_SQUARES)
    chevron = np.array([(0, 0.27), (-0.28, -0.04), (-0.28, -0.24), (0, 0.0), (0.28, -0.24), (0.28, -0.04)])
    arrow = slab(chevron, 0.075, 0.025).at(0, -7 * PITCH, TILE_TOP).slot(color)
    fan = join(petal(size, 0.26, 0.06).turn(x=8).turn(z=180 + a)
               for a, size in [(-80, 0.8), (80, 0.8), (-42, 0.56), (42, 0.56), (0, 0.5)])
    crest = (fan.slot("Sun") + dome(0.15, 0.13, 0.12).slot(color)).at(0, -6.04, 0.68)
    return wedge + stars.slot("Sun") + arrow + crest


def _into_quadrant(shape, sx, sy):
    shape = shape if sx * sy > 0 else shape.flip()
    return shape if sy > 0 else shape.turn(z=180)


def frame():
    centre = box(2.32, 2.32, 0.27, 0.04).at(z=FLOOR).slot("Gold") + lotus(0.4, "Sun", "Moon", "Ruby").at(z=0.76)
    seats = join(_into_quadrant(_yard(slot), *quadrant) + _arm(slot).turn(z=turn)
                 for slot, quadrant, turn in zip(SEAT_SLOTS, QUADRANTS, ARM_TURNS))
    return _plinth() + _tower().at(5.96, 5.96).around(4) + centre + seats


def main():
    export.new_scene()
    export.add("Palace", frame().turn(z=180))
    export.write("India/LotusFrame")


if __name__ == "__main__":
    main()
