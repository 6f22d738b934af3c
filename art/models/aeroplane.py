"""The toy aeroplane: the pilots' open-cockpit one, and the closed one that marks a seat's finish."""
import numpy as np
from PIL import Image

from models.kit import export
from models.kit.palette import CREAM, GOLD, LEATHER, NAVY, SEAT_NAMES, SEATS
from models.kit.shapes import ball, cushion, circle, detail, dome, fine, join, lathe, mix, rgb, star, torus, tube

SPAN = 2.266
AXIS = 0.52
HUB = (0, -0.9, AXIS)
EXHAUST = (0, 0.98, AXIS + 0.1)
CANOPY = "#8fe0ff"


def _lengthwise(shape):
    """Lays a shape's z axis towards the nose."""
    return shape.turn(x=90)


def _fuselage(color):
    hull = lathe([(0.1, -0.95), (0.2, -0.74), (0.35, -0.42), (0.44, -0.08), (0.46, 0.2), (0.43, 0.46),
                  (0.38, 0.66)], 16)
    hull = _lengthwise(hull).paint(lambda p: mix(color, CREAM, p[:, 2] < -0.38 * np.hypot(p[:, 0], p[:, 2])),
                                   crisp=True)
    hull = hull.warp(lambda p: p + np.outer(np.maximum(p[:, 1], 0) ** 2, (0, 0, 0.11)))
    cowl = lathe([(0.385, 0.6), (0.385, 0.7), (0.34, 0.79), (0.26, 0.82), (0.22, 0.78)], 16).paint(CREAM)
    band = torus(0.395, 0.03, 16, 4).at(z=0.6).paint(GOLD, "Gold")
    engine = dome(0.24, 0.24, 0.03, 8).at(z=0.775).paint(NAVY)
    nozzle = lathe([(0, -0.94), (0.09, -0.99), (0.13, -0.98), (0.125, -0.88)], 8).paint(GOLD, "Gold")
    front = cowl + band + engine
    if fine():
        front += ball(0.016, segments=4).at(0.383, 0, 0.69).around(14).paint(GOLD, "Gold")
        front += tube([(0.1, 0, 0.805), (0.22, 0, 0.795)], 0.012, 3).around(12).paint(GOLD, "Gold")
    return (hull + _lengthwise(front) + _lengthwise(nozzle).at(z=0.1)).at(z=AXIS)


def _wing(length, chord, thickness, color, segments):
    """Along +x from the origin, with a cream band before the tip."""
    profile = [(0.96, 0), (1, 0.4), (0.96, 0.7), (0.86, 0.83), (0.58, 0.95), (0, 1)]
    wing = lathe(profile, segments).paint(lambda p: mix(color, CREAM, (p[:, 2] > 0.7) & (p[:, 2] < 0.83)), crisp=True)
    return wing.scale(thickness / 2, chord / 2, length).turn(y=90)


def _wings(color):
    wing = _wing(SPAN / 2, 0.72, 0.17, color, 10) + star(0.13, 0.04).turn(z=180).at(0.61, 0, 0.075).paint(CREAM)
    wing = wing.warp(lambda p: p + np.outer(p[:, 0], (0, 0, 0.1))).at(0, -0.16, 0.33)
    tailplane = _wing(0.52, 0.34, 0.09, color, 6).turn(z=10).at(0, 0.7, 0.62)
    fin = _wing(0.52, 0.4, 0.1, color, 6).turn(y=-90).turn(x=-18).at(0, 0.66, 0.62)
    return (wing + tailplane).pair() + fin


def _wheels():
    tyre = ball(0.13, 0.13, 0.075, 8).paint(NAVY) + dome(0.06, 0.06, 0.03, 6).at(z=0.06).paint(GOLD, "Gold")
    strut = tube([(0.26, -0.3, 0.3), (0.34, -0.36, 0.13)], 0.035, 4).paint(GOLD, "Gold")
    return (tyre.turn(y=90).at(0.38, -0.36, 0.13) + strut).pair()


def airframe(color):
    return _fuselage(color) + _wings(color) + _wheels()


def cockpit():
    rim = torus(0.32, 0.06, 12, 4).scale(1, 1.08, 1).paint(LEATHER, "Cloth")
    return (rim + cushion(circle(0.32, 8), 0.01, 1).paint(NAVY, "Cloth")).at(0, 0, 0.945)


def spinner():
    """The propeller's boss, around the hub."""
    return _lengthwise(lathe([(0.1, -0.1), (0.125, -0.02), (0.085, 0.07), (0, 0.12)], 8)).paint(GOLD, "Gold")


def propeller():
    blade = ball(0.085, 0.022, 0.21, 6).turn(z=24).at(z=0.26).paint(lambda p: mix("#8a4a22", GOLD, p[:, 2] > 0.36))
    return spinner() + join(blade.turn(y=120 * i) for i in range(3))


def _skinned(name, plane, swatches, parent=None):
    """An object whose faces each point at the swatch of the skin that is nearest their colour."""
    thing = export.add(name, plane, parent=parent)
    mesh = thing.data
    mesh.color_attributes.remove(mesh.color_attributes["Color"])
    colors = np.concatenate([piece.colors for piece in plane.pieces])
    nearest = np.linalg.norm(colors[:, None] - [rgb(c) for c in swatches], axis=2).argmin(1)
    uvs = mesh.uv_layers.new().data
    for face in mesh.polygons:
        for corner in face.loop_indices:
            uvs[corner].uv = ((nearest[face.loop_start] + 0.5) / len(swatches), 0.5)
    return thing


def _closed_plane(seat):
    canopy = dome(0.28, 0.4, 0.3, 12).paint(CANOPY) + torus(0.29, 0.035, 12, 4).scale(1, 1.4, 1).paint(GOLD)
    return (airframe(seat) + canopy.at(0, -0.08, 0.88) + propeller().at(*HUB)).slot("Skin")


def main():
    """One mesh, with a lighter copy for when it is small, and the four skins."""
    seat = SEATS[0]
    swatches = [seat, CREAM, GOLD, NAVY, CANOPY]

    export.new_scene()
    plane = _skinned("CartoonPlane", _closed_plane(seat), swatches)
    with detail(0.6):
        far = _closed_plane(seat)
    _skinned("Far", far, swatches, plane)
    export.write("DuviduZazud/CartoonPlane")

    for name, color in zip(SEAT_NAMES, SEATS):
        skin = Image.new("RGB", (32 * len(swatches), 32))
        for i, swatch in enumerate([color] + swatches[1:]):
            skin.paste(swatch, (32 * i, 0, 32 * i + 32, 32))
        skin.save(export.asset_path(f"DuviduZazud/plane-{name}.png"))


if __name__ == "__main__":
    main()
