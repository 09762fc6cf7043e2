"""The colours of every picture, as red, green and blue."""

NAVY = (23, 55, 94)
BLUE = (38, 110, 186)
SKY = (214, 231, 248)
AMBER = (242, 163, 36)
GREEN = (58, 158, 92)

INK = (40, 48, 60)
OUTLINE = (110, 122, 138)
FAINT = (196, 204, 214)
CARD = (238, 242, 247)
PAPER = (255, 255, 255)
LINER = (250, 232, 186)

# What the dialogs leave out when they draw a picture transparently.
KEY = (255, 0, 255)
