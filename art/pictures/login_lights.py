"""What moves and shines on the login stage. The propeller, its ring and the trail are white: the game tints them."""

from kit.finishes import BRIGHT_GOLD, IVORY
from kit.picture import Picture, save
from kit.shapes import disc, fade, glow, line, oval, path, plump, star_outline, turned, twinkle


def propeller(picture):
    """Three blades, each followed by a smear, so that it reads as spinning at any frame rate."""
    blade = path("M-5 0C-20 -46 -18 -94 0 -94C18 -94 20 -46 5 0Z", fill="#fff")
    picture.paint(disc(0, 0, 94, fill="#fff", opacity=0.12))
    for angle in 0, 120, 240:
        smear = "".join(turned(blade, angle + lag) for lag in range(-36, 37, 4))
        picture.paint(f'<g fill-opacity="0.07">{smear}</g>', soften=2)
        picture.paint(turned(blade, angle), soften=1.5)
    picture.relief(disc(0, 0, 17), IVORY, 16)


def ring(picture):
    picture.paint(disc(0, 0, 72, fill="none", stroke="#fff", stroke_width=14, opacity=0.7), soften=7)
    arcs = line("M0 -72A72 72 0 0 1 68 -23", 5, "#fff") + line("M60 -60A85 85 0 0 1 85 0", 2.5, "#fff")
    picture.paint("".join(turned(arcs, angle) for angle in (0, 120, 240)), soften=1)


def star(picture):
    picture.paint(glow(0, 0, 100, 100, "#ffd070", 0.8))
    picture.relief(plump(star_outline(0, 3, 58, 28), 7), BRIGHT_GOLD, 28)


def spark(picture):
    picture.paint(glow(0, 0, 100, 100, "#ffcf68", 0.95) + twinkle(0, 0, 96, fill="#fff4cc"))
    picture.paint(glow(0, 0, 42, 42, "#fff", 1))


def streak():
    """The same from either end, because planes fly both ways and the game does not mirror it."""
    picture = Picture(512, 80, 2)
    taper = fade("taper", "#fff", [0, 0.7, 1, 0.7, 0], "across")
    picture.paint(taper + oval(256, 40, 244, 17, fill="url(#taper)", opacity=0.55), soften=7)
    threads = (40, 254, 4.5), (24, 170, 2), (56, 200, 2)
    picture.paint(taper + "".join(oval(256, *thread, fill="url(#taper)") for thread in threads), soften=0.8)
    dust = (96, 22, 6), (170, 66, 8), (262, 12, 7), (350, 64, 6), (420, 24, 8)
    picture.paint("".join(twinkle(*mote, fill="#fff") for mote in dust))
    return picture.image()


for name, side, painter in ("prop", 192, propeller), ("ring", 192, ring), ("star", 96, star), ("spark", 64, spark):
    light = Picture(side, side)
    with light.placed(side / 2, side / 2, side / 200):
        painter(light)
    save(light.image(), f"login-{name}")
save(streak(), "login-streak")
