"""The cloud port: floating islands, their buildings and their traffic."""
import numpy as np

from models.kit.palette import CREAM, GOLD, NAVY, SEATS
from models.kit.shapes import ball, box, disc, join, lathe, mix, onion, ramp, slab, star, torus, tube, window

LAMP = "#ffb648"
WALL = "#f3e2cf"
ROOFS = ("#2f55d4", "#d8404a", "#1f9aa8")


def gold(shape):
    return shape.paint(GOLD, "Gold")


def lit(shape):
    return shape.paint(LAMP, "Lamp")


def pane(width, height):
    return gold(window(width * 1.3, height + width * 0.2, 0.015)) + lit(window(width, height, 0.025))


def tower(radius, height, roof, pointed=True):
    """Round, with a ring of lit windows on each storey."""
    made = lathe([(radius * 1.06, 0), (radius, height)], 10, 0).paint(WALL, "Stone")
    made += gold(torus(radius * 1.08, radius * 0.08, 10, 3).at(z=height))
    for storey, z in enumerate(np.arange(height - radius * 1.15, 0.02, -radius * 1.45)):
        made += pane(radius * 0.36, radius * 0.72).at(0, -radius * 1.02, z).around(6, 30 * storey)
    peak = radius * (2.5 if pointed else 1.9)
    cap = (lathe(np.array([(1.3, 0), (0.8, 0.25), (0.34, 0.62), (0, 1)]) * (radius, peak), 10) if pointed
           else onion(radius * 1.2, peak, 10))
    return made + cap.at(z=height).paint(roof) + gold(ball(radius * 0.12, segments=4).at(z=height + peak))


def cottage(width, roof):
    walls = box(width, width * 0.8, width * 0.75, 0.02).paint(WALL, "Stone")
    gable = slab(np.array([(-0.62, 0), (0.62, 0), (0, 0.6)]) * width, width * 0.96,
                 0.02).turn(x=90).at(0, width * 0.48, width * 0.72)
    panes = pane(width * 0.18, width * 0.36).at(width * 0.22, -width * 0.4, width * 0.2).pair()
    return walls + gable.paint(roof) + panes + pane(width * 0.2, width * 0.36).at(0, -width * 0.5,
                                                                                  width * 0.2).turn(z=90).pair()


def lighthouse():
    shaft = lathe([(0.56 - 0.035 * i, 0.5 * i) for i in range(7)], 12, 0)
    shaft = shaft.paint(lambda p: mix(WALL, ROOFS[1], p[:, 2] % 1 > 0.5), crisp=True)
    panes = join(pane(0.14, 0.28).at(0, -0.55 + 0.07 * i, 0.1 + i).around(4, 20) for i in range(3))
    gallery = lathe([(0.35, 2.8), (0.62, 3.0), (0.62, 3.06), (0, 3.06)], 12, 0).paint(NAVY)
    rail = torus(0.6, 0.018, 12, 3).at(z=3.26) + tube([(0.6, 0, 3.05), (0.6, 0, 3.26)], 0.012, 2).around(20)
    bars = tube([(0.35, 0, 3.05), (0.35, 0, 3.68)], 0.02, 2).around(8)
    lantern = disc(0.33, 0.62).at(z=3.05).paint("#ffd27a", "Lamp")
    cap = onion(0.5, 0.7).at(z=3.66).paint(ROOFS[0])
    return (shaft + panes + gallery + lantern + cap
            + gold(rail + bars + torus(0.44, 0.04).at(z=3.68) + star(0.2, 0.06).turn(x=90).at(z=4.5)))


def hangar():
    vault = window(1.5, 1.15, 1.2).paint(ROOFS[0]) + window(1.32, 1.04, 1.22).paint(WALL, "Stone")
    bars = join(box(0.025, 0.02, 0.62, 0.005).at(x, -1.27) for x in (-0.24, 0, 0.24))
    return (vault + pane(0.9, 0.74).at(y=-1.22)
            + gold(bars + box(0.9, 0.02, 0.025, 0.005).at(0, -1.27, 0.36))).at(y=0.6)


def street_lamp(height=0.42):
    return gold(tube([(0, 0, 0), (0, 0, height)], 0.014, 2)) + lit(ball(0.055, segments=4).at(z=height))


def tree(size):
    crown = (ball(0.5, segments=5).at(z=0.9) + ball(0.36, segments=5).at(0.32, 0, 0.66).around(3)
             + ball(0.3, segments=5).at(z=1.3))
    return crown.paint(lambda p: mix("#14607a", "#3fc09a", ramp(0.4, 1.5, p[:, 2])), "Cloth").scale(size)


def island(radius, seed):
    """A paved, lamplit round on a hanging crag."""
    random = np.random.default_rng(seed)
    spike = lathe([(0, -1), (0.3, -0.85), (0.7, -0.45), (1, 0)], 4)
    crags = spike.scale(radius * 0.6, radius * 0.6, radius * 1.25)
    for ring, count, drop in ((0.72, 13, 0.55), (0.45, 8, 0.9)):
        crags += join(spike.scale(radius * 0.28, radius * 0.3,
                                  radius * drop * random.uniform(0.7, 1.25)).at(radius * ring).turn(z=a)
                      for a in np.linspace(0, 360, count, endpoint=False))
    crags = crags.at(z=-0.2).paint(lambda p: mix("#8a78c0", "#34357f", ramp(0, -radius, p[:, 2])), "Stone")
    quay = disc(radius * 1.02, 0.26, 24).at(z=-0.26).paint("#4b5cb0", "Stone")
    rims = gold(torus(radius * 1.02, 0.04, 24, 3) + torus(radius * 1.02, 0.03, 24, 3).at(z=-0.26))
    ports = lit(ball(0.045, segments=3).at(radius * 1.015, 0, -0.13).around(int(radius * 16)))
    return crags + quay + rims + ports + street_lamp().at(radius * 0.95).around(int(radius * 6), 10)


def harbour():
    """The lighthouse island, with its hangar and its runway out over the clouds."""
    runway = box(2.2, 0.8, 0.12, 0.1).paint("#39479a", "Stone") + lit(join(
        ball(0.045, segments=3).at(x, y, 0.13) for x in np.linspace(-0.9, 1, 7) for y in (-0.34, 0.34)))
    runway += join(box(0.22, 0.06, 0.125, 0.01).at(x) for x in (-0.5, 0, 0.5)).paint(CREAM)
    return (island(2, 1) + lighthouse().at(-0.35, 0.35) + hangar().scale(0.85).turn(z=38).at(0.85, -0.35)
            + runway.at(2.3, 0, -0.11).turn(z=-35)
            + tower(0.32, 1.5, ROOFS[0]).at(-1.25, 0.2) + tower(0.27, 1.9, ROOFS[2]).at(0.6, 1.1)
            + cottage(0.66, ROOFS[1]).turn(z=15).at(-0.75, -0.9) + tree(0.5).at(-1.5, -0.6)
            + tree(0.4).at(-0.05, -1.3) + tree(0.55).at(1.45, 0.7))


def town(seed, pointed=True):
    random = np.random.default_rng(seed)
    made = island(2, seed) + tower(0.46, 2.5, ROOFS[0], pointed).at(0, 0.3)
    for i, a in enumerate(np.radians([5, 60, 125, 182])):
        made += tower(random.uniform(0.26, 0.36), random.uniform(1, 1.9), ROOFS[(i + seed) % 3],
                      pointed).at(1.15 * np.cos(a), 1.15 * np.sin(a))
    for i, x in enumerate((-0.9, 0, 0.9)):
        made += cottage(random.uniform(0.55, 0.7), ROOFS[(i + seed + 1) % 3]).turn(z=x * 30).at(x, abs(x) * 0.3 - 1.1)
    return made + tree(0.42).at(1.55, -0.45).pair()


def balloon(color):
    envelope = lathe([(0.2, -1.2), (0.55, -0.8), (0.93, -0.25), (1, 0.2), (0.78, 0.7), (0.4, 0.95), (0, 1.02)], 12)
    envelope = envelope.paint(lambda p: mix(color, CREAM, np.arctan2(p[:, 1], p[:, 0]) % (np.pi / 3) > np.pi / 6),
                              "Fur", crisp=True)
    ropes = tube([(0.2, 0, -1.2), (0.17, 0, -1.6)], 0.012, 2).around(4, 45) + torus(0.21, 0.035).at(z=-1.2)
    return (envelope + gold(ropes) + lit(ball(0.1, 0.1, 0.15).at(z=-1.34))
            + box(0.34, 0.34, 0.24, 0.06).at(z=-1.82).paint("#9a5a2c", "Cloth"))


def airship():
    hull = ball(0.62, 0.62, 1.6, 12).paint(lambda p: mix(CREAM, ROOFS[0],
                                                         np.arctan2(p[:, 1], p[:, 0]) % (np.pi / 3) > np.pi / 6),
                                           crisp=True)
    hoops = gold(join(torus(0.54, 0.025).at(z=z) for z in (-0.8, 0.8)) + ball(0.12).at(z=1.56))
    fins = tube([(0.3, 0, -1.15), (0.55, 0, -1.45), (0.66, 0, -1.65)], [0.22, 0.2, 0.08], flat=0.15,
                across=(0, 1, 0)).around(4).paint(SEATS[2])
    cabin = (box(1.1, 0.36, 0.3, 0.15).at(z=-0.9).paint(NAVY)
             + lit(join(ball(0.06).at(x, -0.16, -0.76) for x in np.linspace(-0.36, 0.36, 5))))
    return (hull + hoops + fins).turn(y=90) + cabin


def lantern():
    """A paper lantern hanging below the origin."""
    paper = ball(0.3, 0.3, 0.34).paint(lambda p: mix("#ffc860", "#f07a20", ramp(0.05, 0.3, abs(p[:, 2]))), "Lamp")
    a = np.radians(np.linspace(-70, 70, 6))
    ribs = tube(np.column_stack([0.3 * np.cos(a), a * 0, 0.34 * np.sin(a)]), 0.009, 2).around(10)
    return (paper + gold(ribs + disc(0.13, 0.08).at(z=0.3) + disc(0.11, 0.07).at(z=-0.37)
                         + ball(0.04, 0.04, 0.12).at(z=-0.48))).at(z=-0.38)
