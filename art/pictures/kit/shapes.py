"""SVG snippets. Extra keywords become attributes: stroke_width=2 is stroke-width="2"."""

import math


def _tag(name, **attributes):
    return f"<{name} " + " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items()) + "/>"


def box(x0, y0, x1, y1, radius, **style):
    return _tag("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0, rx=radius, **style)


def disc(x, y, radius, **style):
    return _tag("circle", cx=x, cy=y, r=radius, **style)


def oval(x, y, rx, ry, **style):
    return _tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, **style)


def path(d, **style):
    return _tag("path", d=d, **style)


def line(d, width, colour="#000", **style):
    return path(d, fill="none", stroke=colour, stroke_width=width, **style)


def plump(d, by):
    """A filled path grown by `by`, which rounds its corners."""
    return path(d, stroke="#000", stroke_width=2 * by)


def turned(svg, degrees):
    return f'<g transform="rotate({degrees})">{svg}</g>'


def with_mirror_image(svg):
    return f'{svg}<g transform="scale(-1 1)">{svg}</g>'


def star_outline(x, y, outer, inner, points=5):
    corners = []
    for i in range(2 * points):
        radius, angle = inner if i % 2 else outer, math.pi * i / points
        corners.append(f"{x + radius * math.sin(angle):.2f} {y - radius * math.cos(angle):.2f}")
    return "M" + " L".join(corners) + "Z"


def twinkle(x, y, size, **style):
    """A four-pointed glint."""
    d = "M0 -1Q.12 -.12 1 0Q.12 .12 0 1Q-.12 .12 -1 0Q-.12 -.12 0 -1Z"
    return path(d, transform=f"translate({x} {y}) scale({size})", **style)


def fade(name, colour, opacities, direction="down"):
    """Defines url(#name): one colour whose opacity passes evenly through `opacities`, "down", "across" or "out"."""
    stops = "".join(_tag("stop", offset=i / (len(opacities) - 1), stop_color=colour, stop_opacity=opacity)
                    for i, opacity in enumerate(opacities))
    if direction == "out":
        return f'<radialGradient id="{name}">{stops}</radialGradient>'
    end = 'x2="0" y2="1"' if direction == "down" else 'x2="1" y2="0"'
    return f'<linearGradient id="{name}" {end}>{stops}</linearGradient>'


def glow(x, y, rx, ry, colour, strength):
    falloff = [strength * share for share in (1, 0.72, 0.34, 0.1, 0)]
    return fade("glow", colour, falloff, "out") + oval(x, y, rx, ry, fill="url(#glow)")


def sheen(x0, y0, x1, y1, radius, strength):
    """The sky mirrored in the upper part of a glossy face."""
    return fade("sheen", "#fff", [strength, 0.2 * strength]) + box(x0, y0, x1, y1, radius, fill="url(#sheen)")
