"""A picture built up in layers of SVG: flat paint, or shapes raised into lit relief."""

import io
import subprocess
from contextlib import contextmanager
from pathlib import Path

import numpy as np
from PIL import Image

from .fields import blur, depth, rgb, shift, unit

ART = Path(__file__).resolve().parents[2]
ASSETS = ART.parent / "assets"


class Picture:
    """Width and height are in pixels, as are all lengths outside `placed`. Layers go on from back to front."""

    def __init__(self, width, height, oversampling=4):
        self.width, self.height, self.oversampling = width, height, oversampling
        self._pixels = np.zeros((height * oversampling, width * oversampling, 4), np.float32)  # premultiplied
        self._transform = ""
        self._zoom = oversampling

    @contextmanager
    def placed(self, x, y, scale=1, turn=0, mirror=False):
        """Inside the block the origin is at (x, y), lengths are scaled and shapes turned; the lamp stays put."""
        outer = self._transform, self._zoom
        self._transform += f" translate({x} {y}) rotate({turn}) scale({-scale if mirror else scale} {scale})"
        self._zoom *= scale
        yield
        self._transform, self._zoom = outer

    def mask(self, svg):
        """How much of each sample the shapes cover."""
        return self._render(svg)[..., 3]

    def paint(self, svg, inside=None, soften=0):
        """Lays the SVG on as it is, or blurred by `soften`, kept within the mask `inside`."""
        layer = self._render(svg)
        layer[..., :3] *= layer[..., 3:]
        if soften:
            layer = np.stack([blur(layer[..., c], soften * self._zoom) for c in range(4)], -1)
        self._lay(layer if inside is None else layer * inside[..., None])

    def fill(self, mask, colour):
        """Lays on a colour, or an array of them, through a mask."""
        colour = rgb(colour) if isinstance(colour, str) else np.clip(colour, 0, 1)
        self._lay(np.concatenate([colour * mask[..., None], mask[..., None]], -1))

    def relief(self, shape, finish, bevel, shadow=0, outline=None, inside=None):
        """Raises a shape (SVG or a mask) with an edge rounded over `bevel`, and returns its mask.

        `shadow` is how far it floats above what is behind, and `outline` a (colour, width) pair.
        """
        mask = self.mask(shape) if isinstance(shape, str) else shape
        if inside is not None:
            mask = mask * inside
        silhouette = self.grown(mask, outline[1]) if outline else mask
        if shadow:
            self.drop_shadow(silhouette, shadow)
        if outline:
            self.fill(silhouette, outline[0])
        self.fill(mask, finish(self._normals(mask, bevel * self._zoom), _down(mask)))
        return mask

    def well(self, svg, finish, sunk):
        """Sinks a flat shape into what is there, its upper wall casting a shadow, and returns its mask."""
        mask = self.mask(svg)
        self.fill(mask, finish(np.array([[[0, 0, 1]]], np.float32), _down(mask)))
        reach = sunk * self._zoom
        self.fill(mask * (1 - blur(shift(mask, 0, 0.6 * reach), 0.6 * reach)) * 0.85, "#04061a")
        return mask

    def drop_shadow(self, mask, height):
        reach = height * self._zoom
        self.fill(blur(shift(mask, 0.2 * reach, reach), 0.6 * reach) * 0.55, "#04061a")

    def grown(self, mask, by):
        reach = by * self._zoom
        return np.clip(reach + 1 - depth(1 - mask, reach + 1), 0, 1)

    def paste(self, image, x, y, size, inside=None, shadow=0):
        """Lays on a square image, `size` pixels across, centred at (x, y)."""
        side = round(size * self.oversampling)
        sheet = Image.new("RGBA", self._pixels.shape[1::-1])
        corner = round(x * self.oversampling - side / 2), round(y * self.oversampling - side / 2)
        sheet.paste(image.resize((side, side), Image.LANCZOS), corner)
        layer = np.asarray(sheet, np.float32) / 255
        mask = layer[..., 3] if inside is None else layer[..., 3] * inside
        if shadow:
            self.drop_shadow(mask, shadow)
        self.fill(mask, layer[..., :3])

    def image(self):
        """The finished picture. Clear pixels take their neighbours' colour, so that filtering leaves no dark fringe."""
        n = self.oversampling
        pixels = self._pixels.reshape(self.height, n, self.width, n, 4).mean((1, 3))
        spread = np.stack([blur(pixels[..., c], 2) for c in range(4)], -1)
        source = np.where(pixels[..., 3:] > 0.002, pixels, spread)
        colour = source[..., :3] / np.maximum(source[..., 3:], 1e-6)
        straight = np.clip(np.concatenate([colour, pixels[..., 3:]], -1), 0, 1)
        return Image.fromarray((straight * 255 + 0.5).astype(np.uint8))

    def _render(self, svg):
        height, width = self._pixels.shape[:2]
        document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
                    f'<g transform="scale({self.oversampling}){self._transform}" stroke-linecap="round" '
                    f'stroke-linejoin="round">{svg}</g></svg>')
        png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
        return np.asarray(Image.open(io.BytesIO(png)).convert("RGBA"), np.float32) / 255

    def _lay(self, layer):
        self._pixels *= 1 - layer[..., 3:]
        self._pixels += layer

    def _normals(self, mask, bevel):
        rise = 1 - depth(mask, bevel) / bevel
        height = blur(0.72 * bevel * (1 - rise * rise), max(1.5, 0.1 * bevel))
        dy, dx = np.gradient(height)
        return unit(np.stack([-dx, -dy, np.ones_like(dx)], -1))


def _down(mask):
    rows = np.flatnonzero(mask.max(1) > 0.5)
    return np.clip((np.arange(len(mask), dtype=np.float32) - rows[0]) / (rows[-1] - rows[0]), 0, 1)[:, None]


def portrait(pilot):
    """The rendered face of "hamster", "rabbit", "fox" or "frog"."""
    return Image.open(ART / "portraits" / f"{pilot}.png").convert("RGBA")


def save(image, name, folder="DuviduZazud"):
    """Writes the image as the game's picture of that name."""
    path = ASSETS / folder / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)
