"""The departure hall behind the room list and the waiting room: tall windows on the cloud port."""
import numpy as np

from models import aeroplane
from models.kit.palette import CREAM, SEATS
from models.kit.shapes import arch_outline, box, detail, join, lathe, moulding, slab, star, torus, tube
from scenes.cloud_port import MIDDLE, NEAR, cutout, open_sky
from scenes.kit import port
from scenes.kit.painting import save
from scenes.kit.port import gold
from scenes.kit.studio import View, photograph, smoothed

SIZE = (1920, 1080)
BAY, OPENING, ARCH, WALL = 4.6, 3.9, 6.3, "#2a3a8c"
INDOORS = ("#333f8c", "#4a3c80", [("#8fa4ff", 0.9, 165, 24), ("#ffc088", 0.55, -20, 20)])
LANTERNS = [(x * BAY, -1.6, z) for x, z in [(-1.5, 4.9), (-0.5, 5.9), (0.5, 5.9), (1.5, 4.9)]]


def _bay():
    arch = arch_outline(OPENING, ARCH)
    pier = np.vstack([arch[:len(arch) // 2 + 1][::-1], [(BAY / 2, 0), (BAY / 2, 10), (0, 10)]])
    wall = moulding(pier, [(0, -0.2), (0, 0.2)], caps=True).turn(x=90).pair().paint(WALL, "Stone")
    frame = join(tube([(x * k, -0.22, y * (1 + k) / 2) for x, y in arch], r, 3, 0.3, across=(0, 1, 0))
                 for k, r in ((1, 0.06), (1.1, 0.025)))
    balusters = join(lathe([(0.05, 0), (0.075, 0.25), (0.03, 0.55), (0.05, 0.85)], 4).at(x)
                     for x in np.linspace(-1.75, 1.75, 11))
    rail = tube([(-2, 0, 0.88), (2, 0, 0.88)], 0.06, 3, across=(0, 1, 0))
    column = lathe([(0.42, 0), (0.42, 0.4), (0.27, 0.55), (0.24, 3.9), (0.38, 4.15), (0.38, 4.3), (0, 4.3)], 10,
                   0).paint("#2a3c94")
    column += gold(join(torus(r, 0.045).at(z=z) for r, z in [(0.42, 0.06), (0.41, 0.42), (0.25, 3.85), (0.39, 4.3)]))
    return (wall + gold(frame + balusters + rail + star(0.3, 0.1).turn(x=90).at(0, -0.3, ARCH + 0.1))
            + column.at(BAY / 2, -0.35))


def _bunting():
    def sag(t):
        return np.array([BAY * (t - 0.5), -0.8, 7.5 - 2.6 * t * (1 - t)])
    flag = slab(np.array([(-0.17, 0), (0, -0.42), (0.17, 0)]), 0.01).turn(x=90)
    flags = join(flag.turn(y=-(t - 0.5) * 60).at(*sag(t)).paint(SEATS[i % 4], "Fur")
                 for i, t in enumerate(np.linspace(0.07, 0.93, 10)))
    return flags + gold(tube([sag(t) for t in np.linspace(0, 1, 6)], 0.012, 2))


def _floor():
    tile = box(1.12, 1.12, 0.05, 0.02, 1).turn(z=45)
    tiles = join(tile.at((i + j % 2 / 2) * 1.61, -j * 0.805, -0.05).paint("#151e56" if j % 2 else "#202d74", "Polished")
                 for i in range(-7, 7) for j in range(11))
    return tiles + box(24, 1.0, 0.09).at(0, 0.35).paint(WALL) + gold(box(24, 10, 0.02).at(0, -4.6, -0.035))


def _luggage():
    def case(width, height, color):
        return (box(width, 0.7, height, 0.09).paint(color)
                + box(0.1, 0.73, height + 0.015).at(width * 0.28).pair().paint(CREAM, "Cloth")
                + gold(torus(0.12, 0.022).at(0, -0.36, height / 2)))
    return (case(1.5, 0.5, "#a8522a") + case(1.2, 0.42, SEATS[1]).turn(z=12).at(z=0.5)
            + case(0.85, 0.34, SEATS[2]).turn(z=-10).at(z=0.92))


def _planter():
    pot = lathe([(0.25, 0), (0.42, 0.3), (0.4, 0.62)], 10).paint(CREAM) + gold(torus(0.41, 0.04).at(z=0.62))
    return pot + port.tree(1.05).at(z=0.3)


@detail(3)
def hall():
    bays = join((_bay() + _bunting()).at(i * BAY) for i in range(-2, 3))
    lanterns = join((port.lantern().scale(1.15) + gold(tube([(0, 0, 0), (0, 0, 4)], 0.012, 2))).at(*place)
                    for place in LANTERNS)
    parked = (aeroplane.airframe(SEATS[0]) + aeroplane.cockpit()
              + aeroplane.propeller().at(*aeroplane.HUB)).scale(1.25).turn(z=-48).at(5.3, -2.9)
    return (bays + lanterns + _floor() + _luggage().turn(z=22).at(-5.5, -2.8)
            + _planter().at(1.5 * BAY, -1.3).pair() + parked)


def picture():
    moon = (0.215, 0.37)
    art = open_sky(*SIZE, moon, 12)
    art.clouds([(-0.1, 0.6), (0.3, 0.66), (0.7, 0.67), (1.1, 0.6)], 0.06, MIDDLE, moon)
    art.bloom(art.place(cutout("domes", 700), 0.775, 0.55, 0.33, 0.25, 0.4)
              + art.place(cutout("airship", 400), 0.52, 0.38, 0.14, 0.25), 0.8)
    art.clouds([(-0.1, 0.67), (0.5, 0.72), (1.1, 0.67)], 0.08, NEAR, moon)
    # Rows of text lie over this picture, so the view stays dimmer than it is in the open.
    art.pixels **= 1.25
    lamps = ([((x, y - 0.1, z - 1.3), "#ffa850", 110) for x, y, z in LANTERNS]
             + [((x, -5, 2.6), "#ffb870", 110) for x in (-5, 5)])
    view = View(0, 0, 15, (0, 0, 2.5), 1.09, (0, 0.058))
    art.bloom(art.place(smoothed(photograph(hall(), view, SIZE, INDOORS, 64, lamps)), 0.5, 0.5, 1))
    art.vignette(0.45)
    return art.picture()


if __name__ == "__main__":
    save(picture(), "DuviduZazud/Riziviraz/Hall")
