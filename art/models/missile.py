"""The missile: a stubby toy rocket with a glare."""
from models.kit import export
from models.kit.faces import line
from models.kit.palette import CREAM, GOLD, INK, NAVY, SEATS, WHITE
from models.kit.shapes import dome, lathe, mix, torus, tube

RED = SEATS[2]


def missile():
    profile = [(0.12, -0.52), (0.18, -0.36), (0.22, -0.1), (0.225, 0.12), (0.2, 0.32), (0.13, 0.52), (0.05, 0.63),
               (0, 0.65)]
    hull = lathe(profile, 16, 2).paint(lambda p: mix(CREAM, RED, p[:, 2] > 0.32), crisp=True)
    bands = (torus(0.2, 0.02, 16, 4).at(z=0.32) + torus(0.18, 0.02, 16, 4).at(z=-0.36)).paint(GOLD)
    nozzle = lathe([(0, -0.58), (0.12, -0.63), (0.145, -0.61), (0.11, -0.5)], 12, 0).paint(NAVY)
    fin = tube([(0.16, 0, -0.26), (0.27, 0, -0.42), (0.35, 0, -0.6)], [0.11, 0.11, 0.035], 8, 2, 0.28, (0, 1, 0))
    eye = (dome(0.075, 0.085, 0.03).paint(WHITE) + dome(0.04, 0.045, 0.02).at(0, 0.02, 0.018).paint(INK)
           + line([(-0.06, 0.08), (-0.075, 0), (-0.05, -0.08)], 0.016).at(z=0.015))
    eyes = eye.turn(x=90).at(0, -0.212, 0.14).flip().turn(z=-52).pair().turn(z=180)
    return (hull + bands + nozzle + fin.paint(RED).around(4, 45) + eyes).turn(x=90)


def main():
    export.new_scene()
    export.add("Missile", missile().slot("Missile"))
    export.write("DuviduZazud/Missile")


if __name__ == "__main__":
    main()
