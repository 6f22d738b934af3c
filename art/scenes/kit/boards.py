"""Both boards, complete with what the game generates, as props for pictures."""
import numpy as np

from models import lotus_frame
from models.lotus_frame import ARM_TURNS, DOCKS, FLOOR, PAINT, PITCH, QUADRANTS, SAFE_SQUARES, SEAT_SLOTS
from models.kit.palette import CREAM, GOLD, NAVY, SEATS
from models.kit.shapes import box, disc, inset, join, moulding, rounded, slab, star, torus


def india_board():
    def arm(color):
        def tint(square):
            if square == SAFE_SQUARES[0] or (square[0] == 0 and square[1] > -7):
                return color
            return "#8e5641" if square in SAFE_SQUARES else "#ffe7ba"
        squares = [(x, y) for x in (-1, 0, 1) for y in range(-7, -1)]
        return join(box(0.75, 0.75, 0.22, 0.074).at(x * PITCH, y * PITCH, FLOOR).paint(tint((x, y)))
                    for x, y in squares)

    def docks(color, quadrant):
        dock = torus(0.555, 0.045).at(z=0.68).paint(GOLD, "Gold") + disc(0.53, 0.02).at(z=0.557).paint(color)
        return join(dock.at(*spot * quadrant) for spot in DOCKS)
    colors = [PAINT[slot][0] for slot in SEAT_SLOTS]
    return lotus_frame.frame().recolor(PAINT) + join(
        arm(color).turn(z=turn) + docks(color, quadrant) for color, turn, quadrant in zip(colors, ARM_TURNS, QUADRANTS))


def _rectangle(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def classic_board():
    """17 lattice units across, with its deck at z = 0.3."""
    quarter = ([_rectangle(x - 0.5, -8.5, x + 0.5, -6.5) for x in (0, -1, -2)]
               + [[(-2.5, -8.5), (-2.5, -6.5), (-4.5, -6.5)]]
               + [_rectangle(-4.5, y - 0.5, -2.5, y + 0.5) for y in (-6, -5)]
               + [[(-4.5, -4.5), (-2.5, -4.5), (-2.5, -2.5)], [(-4.5, -4.5), (-2.5, -2.5), (-4.5, -2.5)]]
               + [_rectangle(x - 0.5, -4.5, x + 0.5, -2.5) for x in (-5, -6)]
               + [[(-6.5, -4.5), (-6.5, -2.5), (-8.5, -2.5)]]
               + [_rectangle(-8.5, y - 0.5, -6.5, y + 0.5) for y in (-2, -1)])
    owners = [SEATS[seat] for seat in (2, 0, 1, 3)]

    def cell(outline, color):
        outline = np.array(outline, float)
        return (slab(inset(outline, 0.035), 0.3, 0.07).paint(color)
                + disc(0.33, 0.03, 8).at(*outline.mean(0), 0.3).paint(CREAM))

    def side(q):
        own = owners[q]
        cells = [cell(outline, owners[(q + k) % 4]) for k, outline in enumerate(quarter)]
        runway = [cell(_rectangle(-0.5, y - 0.5, 0.5, y + 0.5), own) for y in range(-6, -1)]
        pad = disc(0.62, 0.04).paint(CREAM) + star(0.36, 0.05).at(z=0.04).paint(own)
        hangar = box(3.7, 3.7, 0.3, 0.5).paint(own) + pad.at(0.8, 0.8, 0.3).around(4)
        return join(cells + runway + [cell([(0, 0), (-1.5, -1.5), (1.5, -1.5)], own),
                                      hangar.at(6.6, -6.6)]).turn(z=-90 * q)
    outline = rounded(18.2, 18.2, 1.0)
    tray = slab(outline, 0.9).at(z=-0.85).paint(NAVY)
    rim = moulding(outline, [(0, -0.1), (-0.12, 0), (-0.12, 0.25), (0.05, 0.38), (0.25, 0.3),
                             (0.3, 0)]).paint(GOLD, "Gold")
    return (tray + rim + moulding(outline, [(-0.02, -0.6), (-0.02, -0.45)]).paint("#ffb04a", "Lamp")
            + join(map(side, range(4))))
