"""The characters' pictures: the login aeroplanes, the heads for the seat badges, and the India seats."""
import numpy as np
from PIL import Image

from models import aeroplane, elephant
from models.kit import export
from models.kit.palette import GOLD
from models.kit.shapes import ball, detail, dome, mix, ramp, torus
from models.pilots import PILOTS
from scenes.kit.studio import View, photograph

# Where the login screen spins its propeller, from the picture's bottom left.
HUB_SHARE = (0.22, 0.29)


def login_plane(pilot):
    shape = pilot.shape(look=28, nod=-5, tilt=-5, wave=True) + aeroplane.spinner().at(*aeroplane.HUB)
    view = View(43, 12, 10, (0, 0, 0.9)).pin(shape, aeroplane.HUB, HUB_SHARE)
    return photograph(shape, view, (1152, 1152), samples=24).resize((768, 768), Image.LANCZOS)


def head(pilot):
    shape = pilot.bust(look=8, nod=-3, tilt=3)
    return photograph(shape, View(0, 6, 10, (0, 0, 1.4)).fit(shape, margin=0.01), (768, 768),
                      samples=24).resize((512, 512), Image.LANCZOS)


def india_seat(seat):
    """The seat's elephant looking out of a gold medallion."""
    ground = dome(0.88, 0.88, 0.02, 20).paint(lambda p: mix(elephant.EARS[seat], "#141c55",
                                                            ramp(-0.5, 0.75, np.hypot(p[:, 0], p[:, 1]))), "Fur")
    rim = (torus(0.88, 0.06, 24) + ball(0.04, segments=5).at(0.88, 0, 0.05).around(24)).paint(GOLD, "Gold")
    shape = ((ground + rim).turn(x=90).at(0, 0.3, 0.03)
             + elephant.head().recolor(elephant.palette(seat)).scale(1.08).turn(-4, 0, 6))
    return photograph(shape, View(0, 0, 14).fit(shape, margin=0.01), (512, 512), samples=24).resize((256, 256),
                                                                                                    Image.LANCZOS)


@detail(4)
def main():
    for pilot in PILOTS:
        head(pilot).save(export.ART / "portraits" / f"{pilot.name.lower()}.png", optimize=True)
        login_plane(pilot).save(export.asset_path(f"DuviduZazud/login-{pilot.name.lower()}.png"), optimize=True)
    for seat in range(4):
        india_seat(seat).save(export.asset_path(f"India/Seat{seat}.png"), optimize=True)


if __name__ == "__main__":
    main()
