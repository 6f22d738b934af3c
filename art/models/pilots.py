"""The four animal pilots, each in the aeroplane of its seat."""
from dataclasses import dataclass
from typing import Callable

import numpy as np
from mathutils import Matrix

from models import aeroplane
from models.kit import export
from models.kit.contour import contour
from models.kit.faces import eye, eyes, grin, line, muzzle_lines, spot
from models.kit.palette import CREAM, GOLD, INK, LEATHER, SEATS, WHITE
from models.kit.shapes import (Blob, Shape, ball, box, current_detail, detail, dome, fine, join, lathe, mix, petal,
                               ramp, rotation, torus, tube)

BLUSH = "#ff8d92"
PINK = "#ff9fb0"
NECK = (0, -0.02, 1.36)
# The lighter copies that the game draws while the piece is small and smaller, with the detail of body and head.
LIGHTER = (("Far", 0.7, 1.0), ("Distant", 0.7, 0.7))


def _goggles(head, height, spread=0.135):
    """Pushed up on the forehead, `height` degrees above the line of sight."""
    lens = dome(0.1, 0.1, 0.045, 8).at(z=0.03).paint(lambda p: mix("#1671d6", "#b8f4ff",
                                                                   ramp(-0.09, 0.1, p[:, 1] - p[:, 0] * 0.5)), "Eye")
    rim = lathe([(0.128, -0.06), (0.128, 0.03), (0.112, 0.055), (0.094, 0.03)], 10).paint(GOLD, "Gold")
    direction = rotation(x=-height) @ (spread * 2.1, -1, 0)
    seat = head.wrap(ball(1e-3, segments=3).at(*direction / np.linalg.norm(direction)), 0.02).points().mean(0)
    strap = lathe([(0.99, -0.09), (1.025, -0.06), (1.025, 0.06), (0.99, 0.09)], 14, 0).turn(x=-height)
    return (lens + rim).aim(direction * (0.7, 1, 0.8)).at(*seat).pair() + head.wrap(strap).paint(LEATHER, "Cloth")


def _teeth(width, length):
    return box(width, length, 0.016, width * 0.3, 1).at(width * 0.52, -length / 2, 0.006).paint(WHITE).pair()


def _whiskers(head, x, z, color):
    if not fine():
        return Shape()
    root = head.front(x, z)
    return join(tube([root, root + (0.13, -0.03, 0.02 + 0.5 * fan), root + (0.27, -0.01, 1.2 * fan)],
                     [0.005, 0.004, 0.002], 3)
                for fan in (-0.055, 0, 0.055)).paint(color, "Cloth").pair()


def _brows(head, x, z, color):
    return head.press(line([(-0.035, 0.014), (0.005, 0.016), (0.05, -0.01)], [0.01, 0.013, 0.007], color), x,
                      z).pair() if fine() else Shape()


def hamster_head():
    head = Blob([((0, 0, 0.03), (0.43, 0.4, 0.39)), ((0.25, -0.12, -0.15), (0.25, 0.24, 0.21)),
                 ((-0.25, -0.12, -0.15), (0.25, 0.24, 0.21)), ((0, -0.3, -0.08), (0.13, 0.13, 0.1))], 0.035)

    def fur(p):
        pale = np.maximum(spot(p, 0.16, -0.25, 0.42, 0.23, 0.1), spot(p, 0, -0.06, 0.085, 0.27, 0.25))
        coat = mix("#f5a02e", "#dc7519", ramp(0.1, 0.45, p[:, 2] + p[:, 1] * 0.4))
        return mix(mix(coat, "#fff4e0", pale), BLUSH, 0.8 * spot(p, 0.33, -0.12, 0.09, 0.06, 0.8))
    ear = (ball(0.16, 0.06, 0.17, 8).paint("#e88722", "Fur")
           + dome(0.105, 0.115, 0.03, 8).turn(x=90).at(0, -0.04, 0).paint(PINK, "Fur"))
    return (head.shape(22).paint(fur, "Fur") + ear.turn(y=25, z=12).at(0.36, 0.03, 0.38).pair()
            + eyes(head, 0.185, 0.06, 0.082, 0.1, "#a0561c") + _brows(head, 0.19, 0.205, "#9a4c12")
            + head.press(dome(0.05, 0.036, 0.04, 6).paint("#f2647f") + muzzle_lines(0.14, 0.085), 0, -0.04)
            + head.press(grin(0.115, 0.115, 0.1) + _teeth(0.03, 0.036), 0, -0.125)
            + _whiskers(head, 0.27, -0.15, "#b98a62") + _goggles(head, 50))


def rabbit_head():
    head = Blob([((0, 0, 0.03), (0.41, 0.39, 0.39)), ((0.2, -0.08, -0.15), (0.25, 0.25, 0.2)),
                 ((-0.2, -0.08, -0.15), (0.25, 0.25, 0.2)), ((0, -0.3, -0.1), (0.14, 0.13, 0.1))], 0.035)
    fur = "#fdf7f5"

    def ear(knots):
        radii = np.array([0.075, 0.125, 0.145, 0.11, 0.05])
        outer = tube(knots, radii, 8, flat=0.45, across=(0, 1, 0)).paint(fur, "Fur")
        inner = tube(np.array(knots) + (0, -0.04, 0), radii * [0.3, 0.58, 0.62, 0.55, 0.2], 6, flat=0.4,
                     across=(0, 1, 0))
        return outer + inner.paint(PINK, "Fur")
    ears = (ear([(0.16, 0.06, 0.32), (0.23, 0.1, 0.48), (0.32, 0.15, 0.63), (0.42, 0.2, 0.75), (0.48, 0.23, 0.81)])
            + ear([(-0.16, 0.06, 0.32), (-0.22, 0.08, 0.5), (-0.32, 0.08, 0.66), (-0.48, 0.05, 0.73),
                   (-0.6, 0.02, 0.69)]))
    return (head.shape(20).paint(lambda p: mix(fur, BLUSH, 0.85 * spot(p, 0.3, -0.11, 0.09, 0.06, 0.8)), "Fur") + ears
            + eyes(head, 0.18, 0.05, 0.082, 0.106, "#3d8bff") + _brows(head, 0.185, 0.205, "#b8a3a6")
            + head.press(dome(0.048, 0.034, 0.04, 6).paint("#f2647f") + muzzle_lines(0.135, 0.08), 0, -0.06)
            + head.press(grin(0.11, 0.11, 0.1) + _teeth(0.034, 0.046), 0, -0.14)
            + _whiskers(head, 0.24, -0.15, "#b8a9b0") + _goggles(head, 50))


def fox_head():
    head = Blob([((0, 0, 0.03), (0.42, 0.38, 0.37)), ((0.25, -0.04, -0.13), (0.26, 0.22, 0.17)),
                 ((-0.25, -0.04, -0.13), (0.26, 0.22, 0.17)), ((0, -0.35, -0.11), (0.125, 0.23, 0.1))], 0.04)
    coat, pale = "#f9731c", "#fff6ea"

    def fur(p):
        edge = -0.1 + 0.1 * ramp(0.08, 0.36, abs(p[:, 0]))
        return mix(mix(coat, pale, ramp(0.015, -0.015, p[:, 2] - edge) * ramp(0.22, 0.1, p[:, 1])), BLUSH,
                   0.55 * spot(p, 0.33, -0.11, 0.08, 0.05, 0.8))
    cone = lathe([(0.17, -0.08), (0.19, 0.08), (0.14, 0.23), (0.065, 0.34), (0, 0.385)], 8).scale(1, 0.5, 1)
    ear = (cone.paint(lambda p: mix(coat, "#40201c", ramp(0.22, 0.3, p[:, 2])), "Fur")
           + petal(0.3, 0.2, 0.03).turn(x=84).at(0, -0.085, -0.02).paint("#ffe3d2", "Fur"))
    tuft = lathe([(0.1, 0), (0.07, 0.11), (0, 0.21)], 5).paint(pale, "Fur")
    tufts = tuft.turn(y=84).at(0.44, -0.04, -0.09) + tuft.turn(y=114).at(0.41, -0.05, -0.17)
    nose = ball(0.058, 0.045, 0.042, 6).at(*head.front(0, -0.07)).paint(INK, "Eye")
    return (head.shape(22).paint(fur, "Fur") + (ear.turn(y=22, z=8).at(0.28, 0.05, 0.3) + tufts).pair() + nose
            + eyes(head, 0.19, 0.075, 0.078, 0.098, "#e8961c") + _brows(head, 0.19, 0.215, pale)
            + head.press(grin(0.16, 0.1, 0.6), 0, -0.172) + _goggles(head, 52))


def frog_head():
    head = Blob([((0, 0, -0.05), (0.52, 0.41, 0.32)), ((0.25, -0.08, 0.25), (0.18, 0.18, 0.19)),
                 ((-0.25, -0.08, 0.25), (0.18, 0.18, 0.19))], 0.03)
    coat = "#7fd92f"

    def skin(p):
        green = mix(coat, "#4fb52a", ramp(0, 0.4, p[:, 1] + p[:, 2] * 0.3))
        chin = ramp(0.02, -0.02, p[:, 2] + 0.115 - 0.5 * p[:, 0] ** 2) * ramp(0.05, -0.15, p[:, 1])
        return mix(mix(green, "#f4fbb8", chin), BLUSH, 0.9 * spot(p, 0.38, 0, 0.075, 0.055, 0.7))

    def bulge(side):
        white = dome(0.14, 0.15, 0.05).paint(WHITE, "Eye")
        relief = white + eye(0.09, 0.104, "#c98a14", side).at(-side * 0.014, -0.006, 0.034)
        return (ball(0.195, 0.185, 0.2).at(side * 0.25, -0.08, 0.26).paint(coat, "Fur")
                + relief.aim((side * 0.08, -1, 0.05)).at(side * 0.255, -0.222, 0.27))
    nostrils = head.press(dome(0.013, 0.017, 0.005, 4).paint("#2b6b1c", "Cloth"), 0.05, 0.04).pair()
    cap = dome(0.3, 0.28, 0.24, 10).paint(LEATHER, "Cloth") + ball(0.04, segments=5).at(z=0.25).paint(GOLD, "Gold")
    lens = torus(0.085, 0.028, 8, 4).paint(GOLD, "Gold") + dome(0.08, 0.08, 0.035, 8).paint("#74d0ff", "Eye")
    hat = (cap + lens.aim((0.2, -0.7, 0.7)).at(0.1, -0.13, 0.22).pair()).at(0, 0.14, 0.24)
    return (head.shape(20).paint(skin, "Fur") + bulge(1) + bulge(-1) + nostrils + hat
            + head.press(grin(0.27, 0.16, 0.4), 0, -0.085, 0.008))


def _fox_tail():
    knots = [(0.12, 0.25, 0.9), (0.3, 0.48, 1), (0.42, 0.62, 1.2), (0.44, 0.66, 1.4), (0.4, 0.72, 1.56)]
    return tube(knots, [0.07, 0.14, 0.18, 0.13, 0.03],
                7).paint(lambda p: mix("#f9731c", CREAM, ramp(1.26, 1.34, p[:, 2])), "Fur")


@dataclass(frozen=True)
class Pilot:
    name: str
    plane: str
    scarf: str
    paws: str
    head: Callable
    tail: Callable = Shape

    def bust(self, look=0, nod=-24, tilt=0, wave=False, head_detail=None):
        """The animal as it sits in the cockpit. It looks up a little, because players see it from above. The face
        reads first, so a light copy may keep more `head_detail` than the rest."""
        jacket = dome(0.28, 0.26, 0.26, 8).at(0, 0, 0.86).paint("#8a4d28", "Cloth")
        scarf = torus(0.24, 0.075, 10, 5).at(0, -0.02, 1.02)
        scarf += tube([(0.16, 0.16, 1.03), (0.34, 0.38, 1.03), (0.44, 0.64, 0.95), (0.6, 0.88, 1.03)],
                      [0.05, 0.085, 0.1, 0.09], 5, flat=0.3)
        paw = ball(0.085, 0.095, 0.07, 6).at(0.2, -0.34, 0.97).paint(self.paws, "Fur")
        arms = paw.flip() + (self._waving_arm() if wave else paw)
        with detail(head_detail or current_detail()):
            head = self.head().scale(1.1).turn(nod, tilt, look).at(*NECK)
        return jacket + scarf.paint(self.scarf, "Cloth") + arms + head

    def _waving_arm(self):
        sleeve = tube([(0.24, -0.04, 0.96), (0.5, 0.03, 0.98), (0.72, 0.12, 1.13)],
                      [0.09, 0.085, 0.075]).paint("#8a4d28", "Cloth")
        fingers = join(ball(0.038, 0.04, 0.055).at(z=0.085).turn(y=angle) for angle in (-38, 0, 38))
        hand = ((ball(0.095, 0.07, 0.09) + fingers).paint(self.paws, "Fur")
                + ball(0.045, 0.02, 0.04).at(0, -0.058, 0).paint(PINK, "Fur"))
        cuff = torus(0.07, 0.035).at(z=-0.09).paint(CREAM, "Fur")
        return sleeve + (hand + cuff).scale(1.15).turn(y=28, z=35).at(0.8, 0.16, 1.26)

    def shape(self, **pose):
        """Pilot and aeroplane, without the propeller."""
        return aeroplane.airframe(self.plane) + aeroplane.cockpit() + self.bust(**pose).at(z=0.06) + self.tail()


PILOTS = (
    Pilot("Hamster", SEATS[0], "#e8352e", "#ffd9bd", hamster_head),
    Pilot("Rabbit", SEATS[1], "#ffc928", "#fdf7f5", rabbit_head),
    Pilot("Fox", SEATS[2], "#22b8d8", "#4a2820", fox_head, _fox_tail),
    Pilot("Frog", SEATS[3], "#ff8a2a", "#7fd92f", frog_head),
)


@detail(1.2)
def main():
    # The game wants the nose along its +y and up along its +z, but the two children's own +z along the nose.
    stand = rotation(x=-90, z=180)
    for pilot in PILOTS:
        export.new_scene()
        body = pilot.shape().slot("Pilot").warp(lambda p: p @ stand.T)
        export.add(pilot.name + "_Body", body)
        for name, level, head_level in LIGHTER:
            with detail(level):
                lighter = pilot.shape(head_detail=head_level)
            export.add(name, lighter.slot("Pilot").warp(lambda p: p @ stand.T))
        export.add("Contour", contour(body, 0.075, 600).slot("Contour"))
        propeller = export.add(pilot.name + "_Prop", aeroplane.propeller().slot("Pilot"))
        for child, place in ((propeller, aeroplane.HUB), (export.link(pilot.name + "_FX"), aeroplane.EXHAUST)):
            child.matrix_world = Matrix(stand.tolist()).to_4x4() @ Matrix.Translation(place)
        export.write("DuviduZazud/Pilots/" + pilot.name)


if __name__ == "__main__":
    main()
