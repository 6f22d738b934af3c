"""The golden die: a unit cube whose odd faces have navy pips and whose even faces have ruby ones."""
import numpy as np

from models.kit import export
from models.kit.palette import CREAM, GOLD
from models.kit.shapes import circle, cushion, join, lathe, mix, moulding, ramp, rgb, rounded, steps

CORNERS = [(-1, -1), (1, 1), (-1, 1), (1, -1)]
PIPS = {1: [(0, 0)], 2: CORNERS[:2], 3: CORNERS[:2] + [(0, 0)], 4: CORNERS, 5: CORNERS + [(0, 0)],
        6: CORNERS + [(-1, 0), (1, 0)]}
# The game turns the model half round, which brings these to its own directions of the faces.
FACES = {1: (0, 0, 1), 2: (1, 0, 0), 3: (0, 1, 0), 4: (0, -1, 0), 5: (-1, 0, 0), 6: (0, 0, -1)}
EDGE = 0.14


def die(color=GOLD, finish="Gold"):
    arc = np.linspace(0, np.pi / 2, steps(5))
    top = [(EDGE * (1 - np.cos(a)), 0.5 - EDGE * (1 - np.sin(a))) for a in arc]
    body = moulding(rounded(1, 1, EDGE + 0.01, 5), [(d, -z) for d, z in top[::-1]]
                    + top, caps=True).paint(color, finish)

    def face(number):
        r = 0.15 if number == 1 else 0.098
        pip = cushion(circle(r, 16), 0.016).paint("#101a4d" if number % 2 else "#c80f28", "Enamel")
        pip += lathe([(r + 0.02, -0.002), (r + 0.01, 0.01), (r - 0.004, 0.002)], 16, 0).paint(CREAM, finish)
        return join(pip.at(0.225 * u, 0.235 * v, 0.5) for u, v in PIPS[number]).aim(FACES[number])
    return body + join(map(face, FACES))


def _polished(p):
    """Worn pale along the edges, and with a sheen across each face."""
    edge = ramp(0.38, 0.46, np.sort(np.abs(p))[:, 1])
    return mix(mix("#ffc22e", "#ffe884", ramp(-0.9, 0.9, p.sum(1))), "#fff4c4", 0.7 * edge)


def main():
    export.new_scene()
    # Mostly not metal, and aglow: true gold would mirror the night sky and look dark, or green.
    export.material("Gold", roughness=0.3, metallic=0.25, glow=0.24 * rgb("#ffc228"))
    export.add("GoldenDie", die(_polished))
    export.write("DuviduZazud/Gold/GoldenDie")


if __name__ == "__main__":
    main()
