"""The terrace behind the India board."""
from functools import cache

from models.kit.shapes import detail, join
from scenes.kit import palace
from scenes.kit.painting import Painting, save
from scenes.kit.studio import View, photograph, smoothed

SIZE = (1920, 1080)
MOONLIT = ("#4c4ca8", "#6a3f78", [("#b8c4ff", 1.0, -70, 40), ("#ff9c58", 0.7, 30, 4), ("#9fb0ff", 1.2, -130, 35)])
DUSK = ["#1c1458", "#5a2f8c", "#b85a90", "#ffb488"]


@cache
def skyline():
    with detail(3):
        shape = palace.palace() + join(palace.palm(lean).scale(size).at(x, -1.5, -0.4)
                                       for x, lean, size in [(8.3, 0.5, 1), (9.6, -0.3, 0.75)]).pair()
    return photograph(shape, View(0, 3, 60).fit(shape, 3, 0.01), (1500, 500), MOONLIT, 24)


def picture():
    art = Painting(*SIZE, ["#100c40", "#5a3488"] + ["#100c40"] * 2, 5)
    moon = (0.19, 0.148)
    art.stars(0.35)
    art.moon(*moon, 0.05)
    art.clouds([(-0.1, 0.21), (0.5, 0.26), (1.1, 0.2)], 0.04, DUSK, moon, 0.8)
    lamps = art.place(skyline(), 0.5, 0.19, 0.22, 0.12)
    with detail(3):
        terrace = palace.terrace()
    lights = ([((x, y, 0.9), "#ff9840", 34) for x, y in palace.OIL_LAMPS]
              + [((x, y - 0.6, 1.5), "#ffa850", 70) for x, y in palace.PAVILIONS])
    layer = smoothed(photograph(terrace, View(0, 33, 36, (0, 2.2, 0), 0.72), SIZE, MOONLIT, 56, lights))
    art.bloom(lamps, 0.5)
    art.bloom(art.place(layer, 0.5, 0.5, 1), 1.5)
    art.sparkles(art.scatter(30, 0.05, 0.7), art.random.uniform(0.001, 0.0022, 30), "#ffb050", 0.5)
    art.vignette(0.3)
    return art.picture()


if __name__ == "__main__":
    save(picture(), "India/RoyalTerrace")
