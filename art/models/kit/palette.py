"""The colours that the models and pictures share."""
GOLD = "#ffc046"
CREAM = "#fff3d9"
NAVY = "#18265c"
INK = "#20121c"
LEATHER = "#6e3a1f"
WHITE = "#ffffff"

SEAT_NAMES = ("yellow", "blue", "red", "green")
SEATS = ("#ffc412", "#1f83f5", "#ea2a22", "#14b03c")
