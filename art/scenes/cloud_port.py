"""The views of the cloud port: the arrival behind the login and home pages, and the night behind the classic board."""
from functools import cache

from models.kit.palette import SEATS
from models.kit.shapes import detail
from scenes.kit import port
from scenes.kit.painting import Painting, save
from scenes.kit.studio import NIGHT, View, photograph

SKY = ["#080e36", "#101c5a", "#23328a", "#5a4fa8", "#d08a9a", "#3a3a8c", "#141a52"]
FAR = ["#6a58a8", "#8a6cb8", "#e0a0b4", "#ffe0c0"]
MIDDLE = ["#3a3a92", "#5a54b0", "#a888cc", "#ffd8cc"]
NEAR = ["#1d2470", "#343c98", "#6e6cc4", "#dcc4ec"]
FRONT = ["#0d1344", "#1a2570", "#3a4aa8", "#8f9ce0"]

SUBJECTS = {"harbour": port.harbour, "spires": lambda: port.town(2), "domes": lambda: port.town(3, pointed=False),
            "airship": port.airship, "red balloon": lambda: port.balloon(SEATS[2]),
            "blue balloon": lambda: port.balloon(SEATS[1])}


@cache
def cutout(subject, size, elevation=9):
    with detail(3):
        shape = SUBJECTS[subject]()
    return photograph(shape, View(0, elevation, 30).fit(shape), (size, size), NIGHT, 24)


def open_sky(width, height, moon, seed, moon_radius=0.1):
    """Stars, the moon and the two farthest banks of cloud."""
    art = Painting(width, height, SKY, seed)
    art.stars(0.6)
    art.moon(*moon, moon_radius)
    art.wisps(moon[1] + 0.15, 0.08, "#8f8ad8", 0.5)
    art.glow(moon[0], 0.64, 0.2, "#ff9a58", 0.7, stretch=3.5)
    art.clouds([(-0.1, 0.5), (0.15, 0.56), (0.45, 0.635), (0.7, 0.62), (0.9, 0.53), (1.1, 0.46)], 0.04, FAR, moon, 0.85)
    return art


def arrival():
    """The login page cuts this at 0.18, 0.515 and 0.645 of its width, and stretches the second and last bands:
    round things keep to the other two. On the home page only the sky from 0.12 to 0.29 of the height is clear."""
    moon = (0.562, 0.203)
    art = open_sky(2048, 1080, moon, 4, 0.068)
    lamps = (art.place(cutout("spires", 800), 0.33, 0.6, 0.15, 0.6)
             + art.place(cutout("spires", 800), 0.73, 0.57, 0.2, 0.5, mirror=True))
    art.clouds([(-0.1, 0.6), (0.2, 0.66), (0.5, 0.7), (0.8, 0.66), (1.1, 0.58)], 0.06, MIDDLE, moon)
    lamps += (art.place(cutout("domes", 700), 0.58, 0.605, 0.38, 0.2, 0.5)
              + art.place(cutout("spires", 800), 0.915, 0.52, 0.52, 0.12, 0.5))
    lamps += (art.place(cutout("airship", 400), 0.76, 0.2, 0.13, 0.25, mirror=True)
              + art.place(cutout("red balloon", 300), 0.062, 0.205, 0.1, 0.15))
    art.route([(0.225, 0.7), (0.3, 0.735), (0.4, 0.72), (0.47, 0.67), (0.515, 0.635)], count=36)
    art.clouds([(-0.1, 0.7), (0.15, 0.77), (0.45, 0.81), (0.75, 0.77), (1.1, 0.68)], 0.09, NEAR, moon)
    lamps += art.place(cutout("harbour", 1000), 0.108, 0.58, 0.62, sunk=0.35)
    art.beam(0.072, 0.398, 11, 0.4)
    art.clouds([(-0.1, 0.76), (0.12, 0.84), (0.4, 0.95), (0.7, 0.94), (0.9, 0.85), (1.1, 0.76)], 0.13, FRONT, moon)
    art.bloom(lamps)
    art.vignette(0.4)
    return art.picture()


def night():
    """The plain night that stands in for the deck."""
    moon = (0.16, 0.2)
    art = open_sky(1604, 720, moon, 9)
    art.clouds([(-0.1, 0.62), (0.3, 0.69), (0.7, 0.7), (1.1, 0.6)], 0.06, MIDDLE, moon)
    lamps = art.place(cutout("domes", 700), 0.88, 0.56, 0.42, 0.2)
    art.clouds([(-0.1, 0.7), (0.3, 0.8), (0.7, 0.8), (1.1, 0.7)], 0.09, NEAR, moon)
    art.clouds([(-0.1, 0.8), (0.3, 0.93), (0.7, 0.93), (1.1, 0.8)], 0.13, FRONT, moon)
    art.bloom(lamps)
    art.vignette(0.5)
    return art.picture()


def deck():
    """The sea of cloud far below the classic board: dark and quiet in the middle, where the board lies."""
    moon = (0.05, -0.05)
    art = Painting(1920, 1080, ["#0a1040", "#2a3488", "#141c5c", "#0c1242", "#0a0f38"], 6)
    art.stars(0.45)
    art.glow(*moon, 0.4, "#7088f0", 0.6, stretch=1.6)
    hazy, deep = ["#222c7c", "#323c94", "#5c64bc", "#b4b4ec"], ["#0e1550", "#19246e", "#34449e", "#8492dc"]
    art.clouds([(-0.1, 0.1), (0.4, 0.13), (1.1, 0.09)], 0.035, hazy, moon)
    art.clouds([(-0.1, 0.19), (0.4, 0.23), (1.1, 0.17)], 0.055, hazy, moon)
    lamps = (art.place(cutout("domes", 500, 26), 0.635, 0.2, 0.2, 0.25)
             + art.place(cutout("spires", 500, 26), 0.92, 0.235, 0.22, 0.2))
    art.clouds([(-0.1, 0.29), (0.4, 0.37), (1.1, 0.3)], 0.075, deep, moon)
    lamps += art.place(cutout("harbour", 600, 26), 0.075, 0.25, 0.33, 0.1)
    art.clouds([(-0.1, 0.42), (0.4, 0.56), (1.1, 0.45)], 0.1, deep, moon)
    art.clouds([(-0.1, 0.6), (0.4, 0.76), (1.1, 0.62)], 0.125, deep, (0.1, 0.4))
    lamps += (art.place(cutout("blue balloon", 300, 20), 0.94, 0.66, 0.16, 0.2)
              + art.place(cutout("red balloon", 300, 20), 0.04, 0.8, 0.15, 0.2))
    art.clouds([(-0.1, 0.82), (0.15, 0.91), (0.5, 0.98), (1.1, 0.8)], 0.15, FRONT, (0.2, 0.6))
    art.sparkles(art.scatter(46, 0.15), art.random.uniform(0.001, 0.0024, 46), "#ffb050", 0.5)
    art.bloom(lamps, 0.8)
    art.vignette(0.3)
    return art.picture()


def main():
    save(arrival(), "DuviduZazud/Riziviraz/Arrival")
    save(deck(), "DuviduZazud/Riziviraz/Deck")
    save(night(), "DuviduZazud/login-bg")


if __name__ == "__main__":
    main()
