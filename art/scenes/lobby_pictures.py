"""The lobby's pictures of the two games."""
from PIL import Image

from models import aeroplane, die
from models.elephant import elephant, palette
from models.kit.palette import CREAM
from models.kit.shapes import detail, join
from models.lotus_frame import PITCH, TILE_TOP
from models.pilots import PILOTS
from scenes.cloud_port import MIDDLE, NEAR, cutout, open_sky
from scenes.kit.boards import classic_board, india_board
from scenes.kit.painting import Painting, save
from scenes.kit.studio import View, photograph
from scenes.royal_terrace import DUSK, skyline

CARD = (1280, 640)
EVENING = ("#7f88cc", "#7a5c70", [("#ffe8cc", 2.0, -35, 40), ("#7fb4ff", 1.4, 125, 30), ("#ffb060", 1.6, -125, 15)])


def _alone(shape, azimuth, elevation, size):
    return photograph(shape, View(azimuth, elevation, 10).fit(shape), (size, size), samples=24)


def _flying(seat, bank, size):
    """Facing left."""
    shape = PILOTS[seat].shape(look=20, nod=-8, wave=True) + aeroplane.propeller().turn(y=25).at(*aeroplane.HUB)
    return _alone(shape.turn(y=bank), 33, 16, size)


def classic_card():
    """The league page crops an eighth off the top and the bottom."""
    moon = (0.52, 0.235)
    art = open_sky(*CARD, moon, 21, 0.085)
    art.bloom(art.place(cutout("spires", 800), 0.05, 0.42, 0.42, 0.3, 0.4)
              + art.place(cutout("domes", 700), 0.95, 0.42, 0.4, 0.3, 0.4))
    art.clouds([(-0.1, 0.56), (0.5, 0.66), (1.1, 0.56)], 0.08, MIDDLE, moon)
    art.clouds([(-0.1, 0.72), (0.5, 0.84), (1.1, 0.72)], 0.12, NEAR, moon)
    art.place(photograph(classic_board(), View(28, 25, 34, width=0.86, centre=(0, 0.085)), (1920, 960), EVENING, 20),
              0.5, 0.5, 1)
    art.place(_flying(1, 10, 520), 0.375, 0.315, 0.37, mirror=True)
    art.place(_flying(3, 10, 520), 0.655, 0.29, 0.32)
    art.place(_flying(0, -10, 800), 0.19, 0.56, 0.74, mirror=True)
    art.place(_flying(2, -10, 800), 0.82, 0.56, 0.72)
    art.glow(0.51, 0.52, 0.14, "#ff9020", 0.9)
    art.place(_alone(die.die(CREAM, "Enamel").turn(18, -20, 0), 30, 20, 360), 0.51, 0.52, 0.3)
    art.sparkles(art.scatter(12, 0.1, 0.9), 0.004, "#ffe2a8", 0.8, 3)
    return art.picture()


def _palace_night(width, height):
    art = Painting(width, height, ["#140e4c", "#42288a", "#c0608c", "#3a2070", "#140e44"], 8)
    moon = (0.13, 0.17)
    art.stars(0.45)
    art.moon(*moon, 0.09)
    art.clouds([(-0.1, 0.36), (0.5, 0.48), (1.1, 0.34)], 0.06, DUSK, moon, 0.9)
    return art


def _piece(seat, look=0):
    return elephant(look, nod=-8).recolor(palette(seat))


def india_card():
    art = _palace_night(*CARD)
    art.bloom(art.place(skyline(), 0.5, 0.27, 0.52, 0.1), 0.7)
    herd = join(_piece(seat).scale(size).turn(z=turn).at(x * PITCH, y * PITCH, TILE_TOP) for seat, x, y, size, turn in
                [(1, 1.35, -4.5, 1.5, -14), (3, -2.3, -3.9, 1.45, 18), (0, -5.6, -0.4, 1.5, 30),
                 (2, 5.3, -0.6, 1.5, -30)])
    thrown = die.die().scale(0.7).turn(20, 25, 20).at(-0.5, -5.1, 1.25)
    view = View(0, 17, 16, (0, 0, 0.7), 0.8, (0, 0.04))
    art.place(photograph(india_board() + herd + thrown, view, (1920, 960), EVENING), 0.5, 0.5, 1)
    art.sparkles(art.scatter(10, 0.1, 0.6), 0.004, "#ffe2a8", 0.8, 3)
    return art.picture()


def room_picture():
    """The square picture on each row of the India hall."""
    art = _palace_night(384, 384)
    shape = india_board() + _piece(0, 10).scale(4.4).turn(z=-12).at(0, 0.5, TILE_TOP)
    art.place(photograph(shape, View(0, 30, 34, (0, 0, 2.6), 0.43), (768, 768), EVENING, 24), 0.5, 0.5, 1)
    return art.picture()


@detail(3)
def main():
    both = Image.new("RGB", (CARD[0], 2 * CARD[1]))
    both.paste(classic_card(), (0, 0))
    both.paste(india_card(), (0, CARD[1]))
    save(both, "DuviduZazud/Riziviraz/Pick")
    save(room_picture(), "DuviduZazud/lobby-board")


if __name__ == "__main__":
    main()
