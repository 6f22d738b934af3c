"""The royal elephant of the India board. The game paints it by its slots' names."""
import numpy as np

from models.kit import export
from models.kit.contour import contour
from models.kit.shapes import (Blob, Shape, ball, bud, circle, current_detail, cushion, detail, dome, fine, join,
                               lathe, onion, petal, skin, spline, steps, torus, tube)

BODIES = ("#f59900", "#1972ff", "#f01733", "#00ba70")
EARS = ("#ffe485", "#7edaff", "#ff8081", "#61efb6")
TEAM, EAR, IVORY, EYE, NAVY, SUN = ("Pawn" + part for part in ("Team", "Ear", "Ivory", "Eye", "Navy", "Sun"))
FACE = (0, -0.26, 0.96)


def palette(seat):
    """The game's paint, for pictures."""
    return {TEAM: (BODIES[seat], "Enamel"), EAR: (EARS[seat], "Fur"), IVORY: ("#fffae2", "Fur"),
            EYE: ("#170f25", "Eye"),
            NAVY: ("#142055", "Enamel"), SUN: ("#ffd468", "Gold")}


def _ear():
    knots = [(0, -0.14), (0.14, -0.3), (0.33, -0.24), (0.46, 0), (0.45, 0.22), (0.28, 0.34), (0.08, 0.28), (-0.03, 0.1)]
    outline = spline(knots, steps(2), closed=True)
    middle = outline.mean(0)
    back = cushion((outline * (-1, 1))[::-1], 0.06).turn(y=180)
    inner = cushion(middle + (outline - middle) * 0.74, 0.04).at(z=0.028).slot(EAR)
    return ((cushion(outline, 0.05) + back).slot(TEAM)
            + inner).scale(1.06, 1.18, 1).turn(x=76).turn(z=14).at(0.32, 0.06, -0.02)


def head():
    skull = Blob([((0, 0, 0.03), (0.41, 0.37, 0.37)), ((0.18, -0.1, -0.13), (0.2, 0.2, 0.18)),
                 ((-0.18, -0.1, -0.13), (0.2, 0.2, 0.18)), ((0, -0.3, -0.08), (0.13, 0.14, 0.13))], 0.04)
    trunk = tube([(0, -0.28, -0.05), (0, -0.43, -0.14), (0, -0.5, -0.31), (0.03, -0.53, -0.47), (0.12, -0.6, -0.57),
                  (0.24, -0.66, -0.53),
                  (0.29, -0.68, -0.43)], [0.145, 0.125, 0.1, 0.083, 0.072, 0.066, 0.07], 8)
    bangle = torus(0.1, 0.024, 8, 4).aim((0.08, -0.3, -1)).at(0, -0.5, -0.31).slot(SUN)
    nostril = dome(0.045, 0.045, 0.02, 6).aim((0.45, -0.2, 1)).at(0.31, -0.688, -0.388).slot(EAR)
    tusk = tube([(0.16, -0.3, -0.19), (0.22, -0.41, -0.27), (0.3, -0.49, -0.23)], [0.05, 0.042, 0.012], 5).slot(IVORY)

    def eye(side):
        made = (dome(0.1, 0.118, 0.022).slot(IVORY)
                + dome(0.078, 0.096, 0.035).at(-side * 0.012, -0.004, 0.008).slot(EYE))
        made += dome(0.027, 0.03, 0.008, 6).at(-side * 0.012 - 0.022, 0.036, 0.04).slot(IVORY)
        if fine():
            made += dome(0.012, 0.012, 0.004, 6).at(-side * 0.012 + 0.026, -0.04, 0.038).slot(IVORY)
        return skull.press(made, side * 0.205, 0.05)
    cheek = skull.press(dome(0.048, 0.036, 0.008, 6).slot(EAR), 0.28, -0.115)
    brow_cloth = petal(0.3, 0.27, 0.02).slot(SUN) + petal(0.24, 0.2, 0.02).at(0, 0.02, 0.012).slot(NAVY)
    brow_cloth += ball(0.035, 0.045, 0.025, 6).at(0, 0.13, 0.03).slot(SUN)
    crown = (lathe([(0.235, -0.04), (0.25, 0.02), (0.22, 0.07)], 12).slot(SUN)
             + onion(0.2, 0.26, 10).at(z=0.05).slot(NAVY)
             + bud(0.17, 0.14, 0.02).turn(x=102).at(0, -0.215, 0.03).around(6).slot(SUN)
             + ball(0.045, segments=6).at(z=0.32).slot(SUN))
    return ((skull.shape(18) + trunk).slot(TEAM) + bangle + nostril + (tusk + cheek + _ear()).pair() + eye(1) + eye(-1)
            + skull.press(brow_cloth.turn(z=180), 0, 0.36) + crown.at(0, 0.02, 0.39))


def _body():
    leg = lathe([(0.15, 0), (0.165, 0.05), (0.15, 0.2), (0.165, 0.42), (0.11, 0.6), (0, 0.66)], 8).slot(TEAM)
    leg += lathe([(0.15, 0.14), (0.175, 0.17), (0.148, 0.2)], 8, 0).slot(SUN)
    toes = join(dome(0.042, 0.03, 0.075, 4).at(0, -0.15, 0).turn(z=a) for a in (-34, 0, 34)).slot(IVORY)
    legs = ((leg + toes).at(0.21, -0.13, 0) + leg.at(0.21, 0.34, 0)).pair()
    barrel = ball(0.42, 0.52, 0.37, 12).at(0, 0.14, 0.55).slot(TEAM)
    tail = tube([(0, 0.62, 0.62), (0, 0.71, 0.54), (0, 0.72, 0.4)], [0.03, 0.025, 0.045], 4).slot(TEAM)

    def drape(radius, swell):
        """A round cloth over the back, small enough to leave the seat's colour in view from behind."""
        caps = [np.column_stack([circle(np.sin(a), 14), np.full(steps(14), np.cos(a))])
                for a in np.linspace(radius, 0, steps(4) + 1)]
        return skin(caps).scale(0.42 * swell, 0.43 * swell, 0.37 * swell).at(0, 0.18, 0.56)
    saddle = drape(0.85, 1.1).slot(SUN) + drape(0.6, 1.14).slot(NAVY)
    bell = ball(0.065, segments=6).at(0, -0.39, 0.47).slot(SUN) if fine() else Shape()
    return legs + barrel + tail + saddle + bell


def elephant(look=0, nod=-20, head_detail=None):
    """The face reads first, so a light copy may keep more `head_detail` than the rest."""
    with detail(head_detail or current_detail()):
        face = head().turn(nod, 0, look).at(*FACE)
    return _body() + face


@detail(1.2)
def main():
    shape = elephant()
    middle = (shape.points().min(0) + shape.points().max(0)) / 2
    export.new_scene()
    shape = shape.at(y=-middle[1])
    body = export.add("RoyalElephant", shape)
    export.add("Contour", contour(shape, 0.075, 400).slot("Contour"), parent=body)
    # The lighter copies that the game draws while the piece is small and smaller, with the detail of body and head.
    for name, level, head_level in (("Far", 0.7, 1.0), ("Distant", 0.7, 0.7)):
        with detail(level):
            lighter = elephant(head_detail=head_level)
        export.add(name, lighter.at(y=-middle[1]), parent=body)
    export.write("India/RoyalElephant")


if __name__ == "__main__":
    main()
