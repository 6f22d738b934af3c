"""The moonlit palace of the India board, and its terrace."""
import numpy as np

from models.kit.shapes import ball, box, circle, disc, join, lathe, mix, onion, ramp, slab, torus, tube, window
from models.lotus_frame import lotus
from scenes.kit.port import gold, lit, pane

MARBLE = "#efd9dc"
SANDSTONE = "#d98a86"


def _cupola(radius, color=MARBLE):
    finial = lathe(np.array([(0.1, 0), (0.04, 0.1), (0.09, 0.2), (0.03, 0.3), (0, 0.55)]) * radius, 4)
    return (onion(radius, radius * 1.6, 12).paint(color)
            + gold(finial.at(z=radius * 1.5) + torus(radius * 0.82, radius * 0.07, 12, 3)))


def pavilion():
    """An open kiosk of radius 1 with a lamp in it."""
    pillar = lathe([(0.1, 0), (0.1, 0.12), (0.06, 0.2), (0.055, 1.05), (0.12, 1.25)], 5, 0).at(0.78, 0, 0.16).around(6)
    eaves = lathe([(0.85, 1.36), (1.2, 1.32), (1.2, 1.37), (0.8, 1.55), (0.74, 1.72)], 12, 0)
    lamp = (lit(ball(0.2, 0.2, 0.27).at(z=0.72))
            + gold(lathe([(0.22, 0.16), (0.05, 0.3), (0.14, 0.5)], 6) + torus(1.2, 0.03).at(z=1.35)))
    return (disc(1, 0.16) + pillar + eaves).paint(MARBLE, "Stone") + lamp + _cupola(0.84, "#e8a840").at(z=1.7)


def _wing(width, height, bays, storeys):
    walls = (box(width, 2, height, 0.04).paint(SANDSTONE, "Stone")
             + box(width + 0.2, 2.2, 0.1).at(z=height).paint(MARBLE, "Stone"))
    step = width / bays
    for x in (np.arange(bays) + 0.5) * step - width / 2:
        walls += join(pane(step * 0.42, height / storeys * 0.6).at(x, -1, (i + 0.18) * height / storeys)
                      for i in range(storeys))
    merlons = join(window(0.16, 0.22, 0.05).at(x, -1.02, height + 0.1)
                   for x in np.arange(0.12 - width / 2, width / 2, 0.24))
    return walls + merlons.paint(MARBLE, "Stone")


def palace():
    gate = box(2.3, 0.4, 3.1, 0.04).at(y=-1.1).paint(MARBLE, "Stone") + pane(1.3, 2.3).at(y=-1.3)
    gate += gold(join(box(0.04, 0.03, h, 0.01).at(x, -1.35) for x, h in [(-0.32, 1.95), (0, 2.3), (0.32, 1.95)])
                 + box(1.3, 0.03, 0.05, 0.01).at(0, -1.35, 1.4))
    hall = _wing(5, 2.6, 7, 2) + gate + disc(1.25, 0.8).at(z=2.6).paint(MARBLE, "Stone") + _cupola(1.55).at(z=3.4)
    turret = (lathe([(0.42, 0), (0.3, 3.3)], 8, 0).paint(MARBLE, "Stone")
              + gold(disc(0.5, 0.08).at(z=1.2) + disc(0.45, 0.08).at(z=2.3)))
    side = (_wing(4.2, 1.6, 6, 1).at(4.6, 0.3) + _cupola(0.85).at(4.5, 0.3, 1.75)
            + pavilion().scale(0.52).at(2, -0.6, 2.7)
            + (turret + pavilion().scale(0.5).at(z=3.3)).at(7, -0.6))
    return hall + side.pair() + box(15.6, 3.6, 0.5).at(z=-0.5).paint(MARBLE, "Stone")


def palm(lean):
    top = np.array([lean, 0, 3.2])
    trunk = tube([(0, 0, 0), (lean * 0.25, 0, 1.6), top], [0.13, 0.09, 0.07], 4).paint("#5a4060", "Cloth")
    frond = tube([(0, 0, 0), (0.5, 0, 0.32), (1.05, 0, 0.24), (1.5, 0, -0.25)], [0.04, 0.2, 0.18, 0.02], 4, flat=0.18,
                 across=(0, 0.5, 1))
    crown = frond.turn(y=14).around(7) + frond.scale(0.8).turn(y=-24).around(5, 20)
    return trunk + crown.paint(lambda p: mix("#0f5668", "#2aa08c", ramp(-0.4, 0.6, p[:, 2])), "Cloth").at(*top)


def oil_lamp():
    flame = onion(0.075, 0.28, 5).at(z=0.14).paint("#ffc060", "Lamp")
    return gold(lathe([(0.08, 0), (0.2, 0.08), (0.24, 0.17), (0, 0.12)], 7)) + flame


def _lily():
    paint = {"outer": ("#f0609c", "Fur"), "inner": ("#ffb8d8", "Fur"), "heart": ("#ffc060", "Lamp")}
    return (lotus(0.6, *paint).recolor(paint).at(z=0.04)
            + slab(circle(0.5, 8), 0.02).at(0.45, 0.35).paint("#17806c", "Cloth"))


TERRACE_EDGE = 9.0
PAVILIONS = [(x, TERRACE_EDGE - 0.9) for x in (-12.6, 12.6)]
OIL_LAMPS = [(side * 9.5, y) for side in (-1, 1) for y in (-5, -2, 1, 4, 7)]


def terrace():
    """Inlaid marble between two lily pools, with a balustrade along its far edge."""
    inlay = slab(np.array([(0.2, 0), (0, 0.2), (-0.2, 0), (0, -0.2)]), 0.005).at(0.9, -0.9).paint("#a8793c", "Gold")
    tile = box(1.77, 1.77, 0.1, 0.02, 1).at(z=-0.1)
    floor = join((tile.paint("#2a2a6c" if (i + j) % 2 else "#22215c", "Polished")
                  + inlay).at(i * 1.8, TERRACE_EDGE - 0.9 - j * 1.8)
                 for i in range(-5, 6) for j in range(11)) + box(40, 24, 0.02).at(0, TERRACE_EDGE - 12,
                                                                                  -0.07).paint("#0c2a68", "Polished")
    kerb = box(0.36, 22, 0.16, 0.05).at(10.05, TERRACE_EDGE - 11).paint("#a898c8", "Stone")
    lilies = join(_lily().scale(size).turn(z=y * 50).at(x, y, -0.05)
                  for x, y, size in [(11.1, -1.5, 1), (12.3, 1.6, 1.2), (11.2, 4.2, 0.9), (13.6, 4.6, 1)])
    baluster = lathe([(0.1, 0), (0.15, 0.25), (0.06, 0.6), (0.1, 0.85)], 4)
    rail = (join(baluster.at(x) for x in np.arange(-18, 18.1, 0.5)) + box(40, 0.34, 0.14).at(z=0.85)
            + box(40, 0.6, 0.14).at(z=-0.05))
    posts = join((box(0.44, 0.44, 1.15).paint(MARBLE, "Stone") + oil_lamp().at(z=1.15)).at(x)
                 for x in np.arange(-18, 18.1, 3))
    return (floor + (kerb + lilies).pair() + (rail.paint("#c8b0d0", "Stone") + posts).at(y=TERRACE_EDGE)
            + join(pavilion().scale(1.45).at(*place) for place in PAVILIONS)
            + join(oil_lamp().scale(1.3).at(*place) for place in OIL_LAMPS))
