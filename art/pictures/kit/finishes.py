"""The surfaces that every picture is made of, under one lamp at the upper left.

A finish turns surface normals (x right, y down, z towards the viewer) and `down`, which runs from 0 at a shape's top
to 1 at its bottom, into colours.
"""

import numpy as np

from .fields import mix, ramp, rgb, unit

LAMP = unit([-0.38, -0.72, 0.58])
BOUNCE = unit([0.42, 0.84, 0.34])
WHITE = rgb("#fffdf4")


def _glint(normal, sharpness):
    return np.clip(normal @ unit(LAMP + [0, 0, 1]), 0, 1) ** sharpness


def _bounce(normal):
    return np.clip(normal @ BOUNCE, 0, 1) ** 5


def metal(stops, top, bottom):
    """Polished metal: a flat face runs from `top` to `bottom` on the ramp `stops`, and slopes leave that range."""

    def shade(normal, down):
        tone = top + (bottom - top) * down + 0.62 * (normal @ LAMP - LAMP[2]) + 0.5 * _bounce(normal)
        return mix(ramp(tone, stops), WHITE, 0.8 * _glint(normal, 70))

    return shade


def enamel(top, bottom, gloss=0.6):
    """Glazed colour, lighter at the top."""

    def shade(normal, down):
        light = normal @ LAMP - LAMP[2]
        base = mix(rgb(top), rgb(bottom), down)
        colour = mix(base, base * rgb(bottom) * 0.62, -0.85 * light)
        colour = mix(colour, np.minimum(rgb(top) * 1.25 + 0.1, 1), 1.1 * light + 0.4 * _bounce(normal))
        return mix(colour, WHITE, gloss * _glint(normal, 60))

    return shade


_GOLD_TONES = [(-0.15, "#3c1c06"), (0.12, "#84460e"), (0.36, "#cc861f"), (0.58, "#f4bc45"), (0.8, "#ffe18c"),
               (1.05, "#fff8dc")]

GOLD = metal(_GOLD_TONES, 0.76, 0.42)
BRIGHT_GOLD = metal(_GOLD_TONES, 0.9, 0.48)
OLD_GOLD = metal(_GOLD_TONES, 0.4, 0.2)
NAVY = enamel("#2c4278", "#121c40", 0.25)
MIDNIGHT = enamel("#1b2750", "#0c132e", 0.15)
SAPPHIRE = enamel("#3a6fd6", "#17307e", 0.4)
IVORY = enamel("#fffdf6", "#e6dcc8")
RUBY = enamel("#ff6258", "#c81e30")

OUTLINE = "#0a0e24"

# Light and dark shades of the seats' colours: yellow, blue, red, green.
SEAT_SHADES = [("#ffdd66", "#e8930f"), ("#6cb4ff", "#1c56d4"), ("#ff7a70", "#c41c32"), ("#5ce69a", "#0c9450")]
