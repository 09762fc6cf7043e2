"""The banner, the logo and the other pictures that say whose driver this is."""

from canvas import Canvas, gradient
from motifs import bar_code, printer
from palette import AMBER, BLUE, NAVY, PAPER, SKY


def emblem(canvas, hole):
    """A luggage tag, 24 by 16 around the origin, whose hole shows the colour behind it."""
    canvas.polygon([(-12, 0), (-5, -8), (12, -8), (12, 8), (-5, 8)], AMBER)
    canvas.circle(-5.5, 0, 1.8, hole)
    bar_code(canvas, -1, -4, 10, 8)


def wordmark(canvas, colour, background):
    """The emblem and the name: 108 wide, from the origin to the right."""
    with canvas.at(12, 0):
        emblem(canvas, background)
    canvas.text("Corvane", 68, 0, 18, colour)


def banner():
    """The window writes the model's name in white from x = 130 on, so that stretch stays plain and dark."""
    width, height = 672, 36
    canvas = Canvas(width, height, gradient((200, 0), NAVY, (width, 0), BLUE))
    with canvas.at(10, 18):
        wordmark(canvas, PAPER, NAVY)
    for x in range(width - 138, width, 46):
        canvas.box(x, 8, 38, 18, outline=SKY, radius=3)
        canvas.box(x + 6, 13, 26, 2, SKY)
        canvas.box(x + 6, 19, 16, 2, SKY)
    canvas.box(0, height - 2, width, 2, AMBER)
    return canvas


def badge():
    canvas = Canvas(132, 22, NAVY)
    with canvas.at(16, 10.5, 0.75):
        emblem(canvas, NAVY)
    canvas.text("Label printer driver", 78, 11, 10.5, PAPER)
    canvas.box(0, 21, 132, 1, AMBER)
    return canvas


def logo():
    canvas = Canvas(176, 44, PAPER)
    with canvas.at(2, 22, 1.6):
        wordmark(canvas, NAVY, PAPER)
    return canvas


def support():
    canvas = Canvas(96, 68, PAPER)
    with canvas.at(4, 4, 2):
        printer(canvas)
    canvas.circle(74, 20, 17, AMBER, PAPER, 3)
    canvas.text("?", 74, 20, 24, NAVY)
    return canvas


def pictures():
    for draw in (banner, badge, logo, support):
        yield draw.__name__, draw().bitmap()
