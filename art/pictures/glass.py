"""Glass keys: the dark caps, which are the only colour that a screen asks for, and the orbit guide's amber key."""

from kit import motifs
from kit.finishes import GOLD, enamel
from kit.picture import Picture, save
from kit.shapes import glow

HEIGHT = 96
SMOKE = enamel("#34466f", "#111932", 0.45)

# Corner radius and cap width of each set. A cap ends in a straight run, which the middle overlaps.
CAP_SETS = {"key": (26, 36), "short": (34, 44), "bar": (44, 56)}


def dark_glass(width, radius):
    picture = Picture(width, HEIGHT)
    motifs.plate(picture, radius, 3, GOLD, SMOKE, gloss=0.22)
    return picture.image()


for name, (corner, cap) in CAP_SETS.items():
    middle = 16
    whole = dark_glass(2 * cap + middle, corner)
    for side, left, right in ("l", 0, cap), ("m", cap, cap + middle), ("r", cap + middle, whole.width):
        save(whole.crop((left, 0, right, HEIGHT)), f"ui-glass-dark-{name}-{side}")
save(dark_glass(120, CAP_SETS["key"][0]), "ui-glass-dark-key-full")

# Deep enough for a white caption.
amber = Picture(440, 136, 3)
face = motifs.plate(amber, 44, 7, GOLD, enamel("#e89a1e", "#a85a0c"), gloss=0.3, lip=4)
amber.paint(glow(220, 130, 190, 34, "#ffc850", 0.7), face)
save(amber.image(), "glass-button")
