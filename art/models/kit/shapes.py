"""A small modelling kit: rounded solids as plain values that are moved, painted and added together.

Everything is modelled with x to the side, -y to the front and z up. Segment counts are given for the
game; `with detail(n)` multiplies them for the rendered pictures.
"""
from contextlib import contextmanager
from dataclasses import dataclass, replace

import numpy as np

_detail = 1


@contextmanager
def detail(level):
    global _detail
    before, _detail = _detail, level
    try:
        yield
    finally:
        _detail = before


def current_detail():
    return _detail


def fine():
    """True when modelling for a picture, where trinkets too small for the board are worth having."""
    return _detail >= 2


def steps(count):
    return int(round(count * _detail))


def rgb(color):
    """Linear RGB of "#rrggbb"; an array is taken as linear already."""
    if not isinstance(color, str):
        return np.asarray(color, float)
    c = np.array([int(color[i:i + 2], 16) for i in (1, 3, 5)]) / 255
    return np.where(c < 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def ramp(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(a, b, share):
    share = np.asarray(share, float)[..., None]
    return rgb(a) * (1 - share) + rgb(b) * share


def unit(v):
    v = np.asarray(v, float)
    return v / np.maximum(np.linalg.norm(v, axis=-1, keepdims=True), 1e-9)


def rotation(x=0, y=0, z=0):
    """Turns about x, then y, then z, in degrees."""
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians([x, y, z])), np.sin(np.radians([x, y, z]))
    return (np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]) @ np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
            @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]]))


@dataclass(frozen=True)
class Piece:
    """One connected surface. `colors` holds a colour for each corner of each face."""
    points: np.ndarray
    faces: list
    colors: np.ndarray = None
    slot: str = "Enamel"

    def corners(self):
        return np.concatenate(self.faces)


class Shape:
    """Any number of pieces. Every operation returns a new shape."""

    def __init__(self, pieces=()):
        self.pieces = list(pieces)

    def __add__(self, other):
        return Shape(self.pieces + other.pieces)

    def points(self):
        return np.concatenate([piece.points for piece in self.pieces])

    def warp(self, move):
        return Shape(replace(piece, points=move(piece.points)) for piece in self.pieces)

    def at(self, x=0, y=0, z=0):
        return self.warp(lambda p: p + (x, y, z))

    def scale(self, *factors):
        return self.warp(lambda p: p * factors)

    def turn(self, x=0, y=0, z=0):
        return self.warp(lambda p: p @ rotation(x, y, z).T)

    def aim(self, direction):
        """Turns the shape's z axis onto `direction`, keeping its x axis level."""
        d = unit(direction)
        return self.turn(x=np.degrees(np.arccos(d[2])), z=np.degrees(np.arctan2(d[0], -d[1])))

    def flip(self):
        """The mirror image across x = 0."""
        def flipped(piece):
            colors = None if piece.colors is None else piece.colors[::-1]
            return Piece(piece.points * (-1, 1, 1), [face[::-1] for face in piece.faces[::-1]], colors, piece.slot)
        return Shape(map(flipped, self.pieces))

    def pair(self):
        return self + self.flip()

    def around(self, count, start=0):
        return join(self.turn(z=start + 360 * i / count) for i in range(count))

    def slot(self, name):
        return Shape(replace(piece, slot=name) for piece in self.pieces)

    def paint(self, color, slot="Enamel", crisp=False):
        """`color` is a colour or a function of points; `crisp` asks it once for each face."""
        def painted(piece):
            corners = piece.corners()
            if not callable(color):
                colors = np.tile(rgb(color), (len(corners), 1))
            elif crisp:
                sizes = np.array([len(face) for face in piece.faces])
                centres = np.add.reduceat(piece.points[corners], np.cumsum(sizes) - sizes) / sizes[:, None]
                colors = np.repeat(color(centres), sizes, axis=0)
            else:
                colors = color(piece.points)[corners]
            return replace(piece, colors=colors, slot=slot)
        return Shape(map(painted, self.pieces))

    def recolor(self, palette):
        """Paints every piece by its slot, as the game does: `palette` maps a slot to (colour, finish)."""
        return join(Shape([piece]).paint(*palette[piece.slot]) for piece in self.pieces)


def join(shapes):
    return Shape(piece for shape in shapes for piece in shape.pieces)


def skin(rings, caps=False):
    """The surface through closed rings, each counter-clockwise seen from the next. Poles are welded."""
    rings = np.asarray(rings, float)
    rows, count = rings.shape[:2]
    points, index = np.unique(rings.reshape(-1, 3).round(6) + 0.0, axis=0, return_inverse=True)
    index = index.reshape(rows, count).tolist()
    faces = [(index[i][j - 1], index[i][j], index[i + 1][j], index[i + 1][j - 1])
             for i in range(rows - 1) for j in range(count)]
    if caps:
        faces += [index[0][::-1], index[-1]]
    faces = (tuple(dict.fromkeys(face)) for face in faces)
    return Shape([Piece(points, [face for face in faces if len(face) > 2])])


def spline(knots, each, closed=False):
    """A smooth curve through the knots with `each` steps between neighbours."""
    k = np.asarray(knots, float)
    k = np.vstack([k[-1], k, k[:2]]) if closed else np.vstack([2 * k[0] - k[1], k, 2 * k[-1] - k[-2]])
    t = np.linspace(0, 1, each, endpoint=False)[:, None]
    spans = [b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
             for a, b, c, d in zip(k, k[1:], k[2:], k[3:])]
    return np.vstack(spans if closed else spans + [k[-2]])


def circle(radius, segments):
    a = np.linspace(0, 2 * np.pi, steps(segments), endpoint=False)
    return np.column_stack([np.cos(a), np.sin(a)]) * radius


def _lift(outline, z):
    return np.column_stack([outline, np.full(len(outline), z)])


def lathe(profile, segments=16, smooth=1):
    """Spins (radius, z) knots, listed bottom to top, about z. `smooth` 0 keeps the corners."""
    profile = spline(profile, steps(smooth)) if smooth else profile
    return skin([_lift(circle(max(r, 0), segments), z) for r, z in profile])


def ball(x, y=None, z=None, segments=10, start=-90):
    """An ellipsoid of the given radii; `start` is the latitude below which it is left open."""
    a = np.radians(np.linspace(start, 90, max(2, steps(segments * 0.6 * (90 - start) / 180)) + 1))
    return lathe(np.column_stack([np.cos(a), np.sin(a)]), segments, 0).scale(x, y or x, z or x)


def dome(x, y=None, z=None, segments=10):
    return ball(x, y, z, segments, start=0)


def torus(radius, thickness, segments=16, sides=5):
    section = circle(thickness, sides) + (radius, 0)
    return lathe(np.vstack([section, section[0]]), segments, 0)


def tube(knots, radius, sides=6, smooth=1, flat=1.0, across=(1, 0, 0)):
    """A limb with rounded ends. `radius` is one number or one a knot; `flat` squashes it along `across`."""
    curve = spline(np.column_stack([knots, np.broadcast_to(radius, len(knots))]), steps(smooth))
    path, radii = curve[:, :3], curve[:, 3]
    along = unit(np.gradient(path, axis=0))
    rings, side = [], np.asarray(across, float) + 1e-4
    for point, r, t in zip(path, radii, along):
        side = unit(side - t * (side @ t))
        rings.append(point + circle(r, sides) @ [side * flat, np.cross(t, side)])

    def end(i, direction):
        angles = np.linspace(0, np.pi / 2, steps(1.4) + 1)[1:]
        return [path[i] + (rings[i] - path[i]) * np.cos(a) + direction * radii[i] * np.sin(a) * 0.8 for a in angles]
    return skin(end(0, -along[0])[::-1] + rings + end(-1, along[-1]))


def inset(outline, distance):
    edges = unit(np.roll(outline, -1, 0) - outline)
    normals = np.column_stack([-edges[:, 1], edges[:, 0]])
    mitre = unit(normals + np.roll(normals, 1, 0))
    return outline + mitre * distance / np.maximum((mitre * normals).sum(1, keepdims=True), 0.45)


def moulding(outline, profile, caps=False):
    """Runs a profile of (inset, z) knots around a counter-clockwise outline."""
    outline = np.asarray(outline, float)
    return skin([_lift(inset(outline, d), z) for d, z in profile], caps)


def slab(outline, height, bevel=0.0):
    """An outline raised from z = 0, with a rounded top edge."""
    arc = np.linspace(0, np.pi / 2, min(steps(1), 3) + 1)
    return moulding(outline, [(0, 0)] + [(bevel * (1 - np.cos(a)), height - bevel * (1 - np.sin(a)))
                                         for a in arc], True)


def rounded(width, depth, radius, segments=3):
    """The outline of a rounded rectangle."""
    points = []
    for quarter, (sx, sy) in enumerate([(1, 1), (-1, 1), (-1, -1), (1, -1)]):
        for a in np.radians(90 * quarter + np.linspace(0, 90, steps(segments) + 1)):
            points.append((sx * (width / 2 - radius) + radius * np.cos(a), sy * (depth / 2 - radius)
                           + radius * np.sin(a)))
    return np.array(points)


def box(width, depth, height, radius=0.03, segments=2):
    return slab(rounded(width, depth, radius, segments), height, min(radius * 0.7, height * 0.45))


def disc(radius, height, segments=16):
    return slab(circle(radius, segments), height, min(radius, height) * 0.4)


def star_outline(radius, points=5, waist=0.5):
    a = np.pi / 2 + np.arange(2 * points) * np.pi / points
    return np.column_stack([np.cos(a), np.sin(a)]) * np.tile([radius, radius * waist], points)[:, None]


def cushion(outline, height, rows=2):
    """An outline puffed up towards its middle."""
    outline = np.asarray(outline, float)
    middle = outline.mean(0)
    return skin([_lift(middle + (outline - middle) * np.cos(a), height * np.sin(a))
                 for a in np.linspace(0, np.pi / 2, steps(rows) + 1)])


def star(radius, height, points=5, waist=0.5):
    return cushion(star_outline(radius, points, waist), height, 1)


def petal_outline(length, width):
    """A pointed petal from the origin along +y."""
    half = spline([(0, 0), (0.36, 0.16), (0.5, 0.45), (0.3, 0.76), (0, 1)], steps(1)) * (width, length)
    return np.vstack([half, half[-2:0:-1] * (-1, 1)])


def petal(length, width, height):
    return cushion(petal_outline(length, width), height)


def bud(length, width, height):
    """A petal that can be seen from both sides."""
    return petal(length, width, height) + petal(length, width, height).turn(y=180)


def arch_outline(width, height):
    """A pointed arch standing on y = 0."""
    crown = spline([(0.5, -0.62), (0.42, -0.36), (0.18, -0.16), (0, 0)], steps(1)) * width + (0, height)
    half = np.vstack([(width / 2, 0), crown])
    return np.vstack([half, half[-2::-1] * (-1, 1)])


def window(width, height, depth=0.01):
    """An arched pane that stands on z = 0 and faces the front."""
    return moulding(arch_outline(width, height), [(0, 0), (0, depth)], caps=True).turn(x=90)


def onion(radius, height, segments=16):
    """A bulbous pointed dome."""
    profile = [(0.8, 0), (0.98, 0.13), (1, 0.3), (0.82, 0.52), (0.45, 0.71), (0.14, 0.86), (0, 1)]
    return lathe(np.array(profile) * (radius, height), segments)


class Blob:
    """Ellipsoids, each (centre, radii), melted into one form around the origin: a head to draw a face on."""

    def __init__(self, lumps, melt=0.06):
        self.lumps, self.melt = [(np.array(c), np.array(r)) for c, r in lumps], melt

    def distance(self, p):
        each = [(np.linalg.norm((p - c) / r, axis=-1) - 1) * r.min() for c, r in self.lumps]
        return -self.melt * np.log(np.exp(-np.array(each) / self.melt).sum(0))

    def _leave(self, origins, directions):
        near, far = np.zeros((len(origins), 1)), np.full((len(origins), 1), 2.0)
        for _ in range(22):
            middle = (near + far) / 2
            inside = self.distance(origins + directions * middle)[:, None] < 0
            near, far = np.where(inside, middle, near), np.where(inside, far, middle)
        return origins + directions * near

    def wrap(self, shape, lift=0.0):
        """Carries a shape modelled around the unit sphere onto the surface."""
        def move(p):
            height = np.linalg.norm(p, axis=1, keepdims=True) - 1
            return self._leave(p * 0, unit(p)) + unit(p) * (height + lift)
        return shape.warp(move)

    def shape(self, segments=20):
        # The pole looks forward, so that the face gets the densest part of the mesh.
        return self.wrap(ball(1, segments=segments).turn(x=90))

    def front(self, x, z):
        """The point of the face at (x, z)."""
        return self._leave(np.array([[x, -0.1, z]]), np.array([[0, -1, 0]]))[0]

    def press(self, shape, x=0, z=0, lift=0.004):
        """Lays a relief (modelled in xy, rising along z) on the face at (x, z)."""
        def move(p):
            origins = np.column_stack([p[:, 0] + x, np.full(len(p), -0.1), p[:, 1] + z])
            base = self._leave(origins, np.array([[0, -1, 0]]))
            normals = unit(np.column_stack([self.distance(base + d) - self.distance(base - d)
                                            for d in np.eye(3) * 1e-3]))
            return base + normals * (p[:, 2:] + lift)
        return shape.warp(move)
