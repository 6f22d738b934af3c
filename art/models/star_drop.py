"""The airdrop's ship and chest. The game paints both by their slots' names."""
import numpy as np

from models.kit import export
from models.kit.shapes import (ball, box, cushion, detail, dome, join, lathe, moulding, rounded, skin, star,
                               star_outline, steps, torus, tube)

HINGE = (0, 0.42, 0.52)


def ship():
    """A saucer on a ring of cloud, flown by a small star under a bubble."""
    deck = lathe([(0.53, 0.0), (0.5, 0.05), (0.4, 0.105), (0.27, 0.135)], 24).slot("Pearl")
    belly = lathe([(0.13, -0.15), (0.3, -0.125), (0.46, -0.06), (0.53, 0)], 24).slot("Core")
    trim = (torus(0.535, 0.028, 24) + torus(0.275, 0.028, 20, 4).at(z=0.135)
            + torus(0.14, 0.03, 12, 4).at(z=-0.15)).slot("Auric")
    port = (dome(0.045, 0.045, 0.035, 8).slot("Ion")
            + lathe([(0.062, -0.01), (0.055, 0.014), (0.04, 0.008)], 8, 0).slot("Auric"))
    lights = port.turn(y=26).at(0.42, 0, 0.095).around(8) + ball(0.12, 0.12, 0.05).at(z=-0.15).slot("Ion")
    cloud = (ball(0.11, 0.13, 0.075, 8).at(0.5, 0, -0.085)
             + ball(0.08, 0.09, 0.06, 6).at(0.47, 0.19, -0.1)).around(8).slot("Pearl")
    half = (cushion(star_outline(0.17, waist=0.58), 0.075, 3).slot("Champagne")
            + ball(0.016, 0.024, 0.012, 5).at(0.04, 0.01, 0.07).pair().slot("Midnight"))
    pilot = half.turn(x=90).around(2).at(z=0.265)
    floor = dome(0.27, 0.27, 0.01, 10).at(z=0.13).slot("Midnight")
    aerial = tube([(0, 0, 0.44), (0, 0, 0.52)], 0.01, 4).slot("Auric") + ball(0.03, segments=6).at(z=0.54).slot("Ion")
    return (deck + belly + trim + lights + cloud + pilot + floor + aerial
            + dome(0.265, 0.265, 0.32, 18).at(z=0.135).slot("Bubble"))


def chest():
    outline = rounded(1.16, 0.82, 0.1)
    body = moulding(outline, [(0.06, 0.04), (0, 0.5)], caps=True).slot("Shell0")
    rims = (moulding(outline, [(0.03, 0.02), (0.01, 0.05), (0.01, 0.11), (0.05, 0.14)])
            + moulding(outline, [(0.02, 0.41), (-0.03, 0.44), (-0.03, 0.5), (0, 0.52), (0.06, 0.52), (0.06, 0.49)]))
    strap = box(0.13, 0.85, 0.42, 0.03).at(0.34, 0, 0.04)
    feet = join(ball(0.1, 0.1, 0.07, 8).at(0.46, y, 0.07) for y in (-0.3, 0.3))
    plate = (dome(0.21, 0.21, 0.04, 14).slot("Midnight") + torus(0.21, 0.03, 14, 4).slot("Auric")
             + star(0.19, 0.09).at(z=0.02).slot("Treasure")).turn(x=90).at(0, -0.43, 0.3)
    studs = join(ball(0.03, segments=5).at(0.34, -0.425, z) for z in (0.21, 0.34)).pair().slot("Champagne")
    hoard = dome(0.51, 0.34, 0.12).at(z=0.5) + join(star(0.14, 0.06).turn(x=55, y=tilt).at(x, y, 0.68) for x, y, tilt in
                                                    [(-0.27, 0, -20), (0, -0.05, 0), (0.27, 0, 20)])
    return body + (rims + (strap + feet).pair()).slot("Auric") + plate + studs + hoard.slot("Treasure")


def _vault(sections):
    """A barrel vault along x through (x, half depth, height) sections."""
    a = np.linspace(0, np.pi, steps(10) + 1)
    return skin([np.column_stack([np.full(len(a), x), depth * np.cos(a), height * np.sin(a)])
                 for x, depth, height in sections], caps=True)


def lid():
    """Around the hinge, which runs along x."""
    shell = _vault([(-0.57, 0.32, 0.27), (-0.52, 0.4, 0.35), (0.52, 0.4, 0.35),
                    (0.57, 0.32, 0.27)]).at(z=0.02).slot("Shell0")
    strap = _vault([(0.265, 0.4, 0.35), (0.285, 0.425, 0.38), (0.395, 0.425, 0.38),
                    (0.415, 0.4, 0.35)]).at(z=0.025).pair()
    rim = moulding(rounded(1.16, 0.82, 0.1), [(0.06, 0.02), (0.06, 0), (0, 0), (-0.03, 0.02), (-0.03, 0.08),
                                              (0.05, 0.11)])
    lining = box(1.04, 0.7, 0.02, 0.04).at(z=0.008).slot("Midnight")
    badge = star(0.2, 0.07).turn(x=22).at(0, -0.13, 0.352).slot("Champagne")
    return (shell + (strap + rim).slot("Auric") + lining + badge).at(y=-HINGE[1])


@detail(1.25)
def main():
    export.new_scene()
    export.add("Saucer", ship())
    export.write("DuviduZazud/StarDrop/CloudUFO")
    export.new_scene()
    export.add("Box", chest())
    export.add("Lid", lid()).location = HINGE
    export.write("DuviduZazud/StarDrop/StarChest")


if __name__ == "__main__":
    main()
