"""The horn, the microphone and the backpack: side by side in one atlas, and the first two as round keys."""

from PIL import Image

from kit import motifs
from kit.finishes import BRIGHT_GOLD, GOLD, NAVY, OLD_GOLD, OUTLINE, SAPPHIRE, enamel
from kit.picture import Picture, save
from kit.shapes import box, line, oval, path, plump, sheen, star_outline, with_mirror_image

SIDE = 192
EDGE = OUTLINE, 3
LEATHER = enamel("#f0a040", "#b45c1a", 0.35)
DARK_LEATHER = enamel("#b4621f", "#70340e", 0.3)


def horn(picture):
    picture.relief(box(-88, -28, -42, 28, 13), GOLD, 13, shadow=4, outline=EDGE)
    picture.relief(path("M-50 -28Q-18 -32 8 -68V68Q-18 32 -50 28Z"), BRIGHT_GOLD, 24, shadow=4, outline=EDGE)
    picture.relief(box(-57, -32, -43, 32, 6), SAPPHIRE, 6, outline=(OUTLINE, 2))
    picture.relief(oval(10, 0, 22, 70), BRIGHT_GOLD, 8, outline=EDGE)
    picture.well(oval(13, 0, 12, 55), OLD_GOLD, 7)
    waves = line("M50 -28Q66 0 50 28", 12) + line("M68 -52Q98 0 68 52", 12)
    picture.relief(waves, BRIGHT_GOLD, 6, shadow=3, outline=EDGE)


def microphone(picture):
    stand = line("M-52 -8C-52 60 52 60 52 -8M0 44V76", 13) + box(-38, 70, 38, 86, 8)
    picture.relief(stand, GOLD, 7, shadow=4, outline=EDGE)
    head = picture.relief(box(-33, -90, 33, 24, 33), BRIGHT_GOLD, 28, shadow=3, outline=EDGE)
    slots = "".join(line(f"M13 {y}H40", 5, "#6a380c") for y in (-63, -49, -35))
    picture.paint(with_mirror_image(slots), head)
    picture.relief(box(-36, -22, 36, -8, 5), SAPPHIRE, 6, shadow=2, outline=(OUTLINE, 2))


def backpack(picture):
    picture.relief(line("M-23 -58V-66Q-23 -83 0 -83T23 -66V-58", 11), DARK_LEATHER, 5, outline=EDGE)
    picture.relief(with_mirror_image(box(50, 4, 84, 72, 15)), SAPPHIRE, 14, shadow=4, outline=EDGE)
    picture.relief(path("M-64 -20Q-64 -64 -20 -64H20Q64 -64 64 -20V58Q64 85 36 85H-36Q-64 85 -64 58Z"), LEATHER, 22,
                   shadow=4, outline=EDGE)
    picture.relief(box(-42, 30, 42, 73, 14), LEATHER, 9, shadow=3, outline=("#5a2a0a", 2))
    picture.paint(line("M-29 45H29", 3.5, "#5a2a0a"))
    picture.relief(box(14, 43, 22, 59, 4), BRIGHT_GOLD, 4, shadow=1.5)
    picture.relief(path("M-66 -24Q-66 -66 -22 -66H22Q66 -66 66 -24Q66 14 0 16Q-66 14 -66 -24Z"), SAPPHIRE, 18,
                   shadow=5, outline=EDGE)
    picture.paint(line("M-55 -26Q-54 4 0 6Q54 4 55 -26", 2.2, "#ffd97a", stroke_dasharray="5 6"))
    picture.relief(with_mirror_image(box(30, -6, 44, 27, 5)), DARK_LEATHER, 5, shadow=2)
    picture.relief(with_mirror_image(box(28, 3, 46, 17, 3, fill="none", stroke="#000", stroke_width=5)), BRIGHT_GOLD,
                   2.5, shadow=1.5)
    picture.relief(plump(star_outline(0, -28, 20, 10), 2.5), BRIGHT_GOLD, 9, shadow=2.5)


def bare(tool):
    picture = Picture(SIDE, SIDE, 3)
    with picture.placed(SIDE / 2, SIDE / 2, SIDE / 200):
        tool(picture)
    return picture.image()


def round_key(tool):
    picture = Picture(SIDE, SIDE, 3)
    with picture.placed(SIDE / 2, SIDE / 2, SIDE / 202):
        face = motifs.medallion(picture, NAVY, rim=8)
        picture.paint(sheen(-70, -84, 70, -4, 60, 0.18), face)
        with picture.placed(0, 0, 0.7):
            tool(picture)
    return picture.image()


atlas = Image.new("RGBA", (3 * SIDE, SIDE))
for column, painter in enumerate((horn, microphone, backpack)):
    atlas.paste(bare(painter), (column * SIDE, 0))
save(atlas, "Riziviraz/Tools")
save(round_key(horn), "icon-horn")
save(round_key(microphone), "icon-mic")
