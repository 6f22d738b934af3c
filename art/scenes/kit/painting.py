"""Paints skies, clouds and light around the rendered layers.

Positions are shares of the picture from its top left; sizes are shares of its height.
"""
import numpy as np
from PIL import Image, ImageColor

from models.kit import export
from models.kit.shapes import ramp, spline, unit

HAZE = "#4a4fa8"


def ink(color):
    return np.array(ImageColor.getrgb(color), np.float32) / 255


def shades(colors, value):
    """Looks values of 0 to 1 up in evenly spaced colours."""
    table = np.array([ink(color) for color in colors])
    stops = np.linspace(0, 1, len(colors))
    return np.stack([np.interp(value, stops, channel) for channel in table.T], -1).astype(np.float32)


def blur(field, radius):
    """Close to a Gaussian blur of that deviation in pixels: three box blurs each way."""
    reach = max(1, int(round(radius)))
    for axis in (0, 1):
        field = field.swapaxes(0, axis)
        for _ in range(3):
            sums = np.cumsum(np.pad(field, [(reach + 1, reach)] + [(0, 0)] * (field.ndim - 1), "edge"), 0,
                             dtype=np.float64)
            field = ((sums[2 * reach + 1:] - sums[:-2 * reach - 1]) / (2 * reach + 1)).astype(np.float32)
        field = field.swapaxes(0, axis)
    return field


class Painting:
    def __init__(self, width, height, sky, seed=1):
        self.width, self.height = width, height
        self.random = np.random.default_rng(seed)
        self.y, self.x = np.mgrid[:height, :width].astype(np.float32)
        self.pixels = blur(shades(sky, self.y / height), height * 0.03)

    def _pixel(self, x, y):
        return np.array([x * self.width, y * self.height])

    def _distance(self, x, y, stretch=1.0):
        return np.hypot((self.x - x * self.width) / stretch, self.y - y * self.height) / self.height

    def noise(self, size, octaves=4, stretch=1.0):
        """Smooth fractal noise of about -1 to 1, whose largest features are `size` across."""
        total = 0
        for octave in range(octaves):
            rows = 2 ** octave / size
            grid = self.random.normal(0, 0.45, (int(rows) + 2, int(rows * self.width / self.height / stretch) + 2))
            total = total + np.array(Image.fromarray(grid.astype(np.float32)).resize((self.width, self.height),
                                                                                     Image.BICUBIC)) * 0.55 ** octave
        return total

    def cover(self, color, alpha):
        self.pixels += (color - self.pixels) * alpha[..., None]

    def shine(self, light):
        """Adds light without ever clipping."""
        self.pixels = 1 - (1 - self.pixels) * np.exp(-light)

    def glow(self, x, y, radius, color, strength, stretch=1.0):
        self.shine(ink(color) * (strength * np.exp(-(self._distance(x, y, stretch) / radius) ** 1.5))[..., None])

    def sparkles(self, places, sizes, color, strength=1.0, rays=0.0):
        """Small lights at pixel `places`, each with a halo and, with `rays`, a cross."""
        light = np.zeros_like(self.x)
        for (x, y), size in zip(places, np.broadcast_to(sizes, len(places)) * self.height):
            reach = int(size * 14) + 2
            area = np.s_[max(0, int(y) - reach):max(0, int(y) + reach), max(0, int(x) - reach):max(0, int(x) + reach)]
            dx, dy = abs(self.x[area] - x) / size, abs(self.y[area] - y) / size
            r = np.hypot(dx, dy)
            light[area] += 3 * np.exp(-r * r) + 0.45 * np.exp(-r / 2.2) + rays * (np.exp(-dx * 3 - dy / 2.2)
                                                                                  + np.exp(-dy * 3 - dx / 2.2))
        self.shine(ink(color) * light[..., None] * strength)

    def scatter(self, count, top=0.0, bottom=1.0):
        return self.random.uniform(self._pixel(0, top), self._pixel(1, bottom), (count, 2))

    def stars(self, horizon):
        veil = ramp(-0.2, 1.1, self.noise(0.45, 5, 2.2)) * ramp(horizon, 0, self.y / self.height)
        self.shine(ink("#4a48c8") * veil[..., None] * 0.3)
        self.sparkles(self.scatter(520, 0, horizon), self.random.uniform(0.0004, 0.0009, 520), "#b8ccff", 0.28)
        self.sparkles(self.scatter(60, 0, horizon * 0.8), 0.0011, "#e4ecff", 0.6)
        self.sparkles(self.scatter(13, 0, horizon * 0.7), self.random.uniform(0.0014, 0.0026, 13), "#ffe2a8", 0.9, 3)

    def moon(self, x, y, radius):
        self.glow(x, y, radius * 4.2, "#2f50f0", 0.65)
        self.glow(x, y, radius * 1.25, "#ffe0b0", 1.3)
        r = self._distance(x, y) / radius
        seas = ramp(0.05, 0.7, self.noise(radius * 0.7)) * 0.42
        for dx, dy, size in [(-0.38, -0.3, 0.2), (0.3, 0.34, 0.26), (0.42, -0.36, 0.12), (-0.3, 0.5, 0.1),
                             (-0.66, 0.14, 0.08)]:
            crater = self._distance(x + dx * radius * self.height / self.width, y + dy * radius) / (size * radius)
            seas += 0.24 * ramp(1.05, 0.8, crater)
        self.cover(shades(["#fffbe8", "#f6dfb4", "#d9bfa8"], seas + 0.2 * r ** 5), ramp(1.01, 0.99, r))

    def wisps(self, y, spread, color, strength):
        """Thin, level streaks of high cloud."""
        band = np.exp(-((self.y / self.height - y) / spread) ** 2)
        self.cover(ink(color), strength * band * ramp(0.05, 0.9, self.noise(0.07, 4, 7)))

    def _billows(self, crest, size):
        """The depth of a row of cauliflower puffs along a line of pixel points."""
        depth = np.zeros_like(self.x)

        def puff(x, y, z, r, generations):
            area = np.s_[max(0, int(y - r)):max(0, int(y + r) + 1),
                         max(0, int(x - r * 1.2)):max(0, int(x + r * 1.2) + 1)]
            inside = r * r - ((self.x[area] - x) / 1.2) ** 2 - (self.y[area] - y) ** 2
            depth[area] = np.maximum(depth[area], np.where(inside > 0, z + np.sqrt(np.maximum(inside, 0)), 0))
            for _ in range(6 if generations else 0):
                d = unit(self.random.normal((0, -0.7, 0.3), (1, 0.5, 0.5))) * r * 0.88
                puff(x + d[0] * 1.2, y + d[1], z + d[2], r * self.random.uniform(0.32, 0.52), generations - 1)
        for row in range(3):
            x = crest[0, 0]
            while x < crest[-1, 0]:
                r = size * self.random.uniform(0.55, 1.25)
                y = np.interp(x, *crest.T) + r + size * (row * 1.05 + self.random.uniform(-0.2, 0.3))
                puff(x, y, size * (1.5 + 0.75 * row), r, 2)
                x += r * self.random.uniform(1.1, 1.7)
        return depth

    def clouds(self, crest, size, colors, light, opacity=1.0):
        """A bank of cumulus below the `crest` line, in `colors` from shadow to highlight, lit from `light`."""
        size *= self.height
        crest = spline([self._pixel(*knot) for knot in crest], 12)
        depth = self._billows(crest, size)
        ragged = [np.clip(along + self.noise(size / self.height * 0.5, 4) * size * 0.028, 0, limit - 1).astype(int)
                  for along, limit in ((self.y, self.height), (self.x, self.width))]
        below = (self.y - np.interp(self.x[0], *crest.T)) / size
        depth = depth[ragged[0], ragged[1]]
        body = np.maximum(depth > 0, ramp(1.0, 1.8, below)).astype(np.float32)
        depth = np.maximum(depth, size * 1.6 * ramp(0.8, 1.6, below))

        lx, ly = self._pixel(*light)
        reach = np.hypot(lx - self.x, ly - self.y) + 1
        tone = 0
        for softness, weight in ((0.02, 0.24), (0.08, 0.3), (0.26, 0.34)):
            dy, dx = np.gradient(blur(depth, size * softness))
            tone = tone + weight * (-dx * (lx - self.x) / reach * 0.8 + dy * 0.8) / np.sqrt(1 + dx * dx + dy * dy)
        lining = np.clip(1 - blur(body, size * 0.09), 0, 0.5)
        nearness = 0.62 + 0.5 * np.exp(-(reach / self.height / 0.8) ** 2)
        tone = (0.36 + tone * 0.75 + lining * 0.4) * nearness * ramp(4.0, 0.4, below)
        self.cover(shades(colors, tone), blur(body, size * 0.012) * opacity)

    def beam(self, x, y, degrees, length):
        """A lighthouse's ray."""
        dx, dy = self.x - x * self.width, y * self.height - self.y
        off = np.degrees(np.arctan2(dy, dx)) - degrees
        self.shine(ink("#ffcc80") * (np.exp(-(off / 5) ** 4 - self._distance(x, y) / length) * 0.75)[..., None])
        self.glow(x, y, 0.06, "#ffb050", 0.8)

    def route(self, knots, color="#ffc566", count=60):
        """A string of beacons that dwindles into the distance."""
        line = spline([self._pixel(*knot) for knot in knots], 200)
        share = np.linspace(0, 1, count)
        self.sparkles(line[(share ** 0.72 * (len(line) - 1)).astype(int)], 0.003 - 0.0021 * share, color, 0.75)

    def place(self, picture, x, y, height, haze=0.0, sunk=0.0, mirror=False):
        """Lays a render around (x, y), paled by `haze`, and by `sunk` more at its foot. Returns its lamps."""
        size = (round(picture.width * height * self.height / picture.height), round(height * self.height))
        picture = picture.resize(size, Image.LANCZOS)
        sheet = Image.new("RGBA", (self.width, self.height))
        corner = self._pixel(x, y) - np.array(size) / 2
        sheet.paste(picture.transpose(Image.FLIP_LEFT_RIGHT) if mirror else picture, tuple(corner.round().astype(int)))
        layer = np.array(sheet, np.float32) / 255
        color, alpha = layer[..., :3], layer[..., 3]
        lamps = ramp(0.9, 1, color[..., 0]) * ramp(0.2, 0.4, color[..., 0] - color[..., 2]) * alpha
        haze = haze + sunk * ramp(y, y + height / 2, self.y / self.height)
        self.cover(color + (ink(HAZE) - color) * (haze * (1 - lamps * 0.8))[..., None], alpha)
        return lamps

    def bloom(self, lamps, strength=1.0):
        halo = blur(lamps, self.height * 0.005) * 0.8 + blur(lamps, self.height * 0.025) * 2
        self.shine(ink("#ff9a3c") * halo[..., None] * strength)

    def vignette(self, strength):
        edge = np.hypot(self.x / self.width - 0.5, self.y / self.height - 0.5)
        self.cover(ink("#070b26"), strength * ramp(0.3, 0.8, edge))

    def picture(self):
        # A little grain keeps the long gradients from banding.
        grain = self.random.normal(0, 0.6, self.x.shape)[..., None]
        return Image.fromarray(np.clip(self.pixels * 255 + grain, 0, 255).round().astype(np.uint8))


def save(picture, resource):
    picture.save(export.asset_path(resource + ".jpg"), quality=92, subsampling=0, optimize=True)
