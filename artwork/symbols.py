"""Small symbols on a grid of 32 by 32, as icons and as bitmaps."""

from canvas import Canvas, gradient
from motifs import blade, printer, scissors
from palette import AMBER, BLUE, CARD, GREEN, INK, LINER, NAVY, OUTLINE, PAPER, SKY

GRID = 32
ICON_SIZES = 48, 32, 24, 16


def roll(canvas):
    canvas.circle(12, 13, 10.5, SKY, NAVY, 1.5)
    canvas.circle(12, 13, 3.5, PAPER, NAVY, 1.5)
    canvas.box(8, 19, 24, 11, LINER, NAVY)
    for x in (10, 21):
        canvas.box(x, 21, 9, 7, PAPER, BLUE, radius=1)


def sheets(canvas):
    canvas.box(4, 1, 24, 30, PAPER, NAVY)
    for x in (7, 17):
        for y in (5, 13, 21):
            canvas.box(x, y, 8, 6, SKY, BLUE, radius=1)


def lettered_label(canvas, width, height, **turn):
    with canvas.at(16, 16, **turn):
        canvas.box(-width / 2, -height / 2, width, height, PAPER, OUTLINE, radius=2)
        canvas.text("R", 0, 0, 16, NAVY)


def portrait(canvas):
    lettered_label(canvas, 20, 28)


def landscape(canvas):
    lettered_label(canvas, 28, 20)


def mirror(canvas):
    lettered_label(canvas, 28, 20, mirrored=True)


def rotate(canvas):
    lettered_label(canvas, 28, 20, degrees=180)


def cut(canvas):
    for x in (2, 18):
        canvas.box(x, 20, 12, 10, PAPER, OUTLINE)
    scissors(canvas, 16, 18)


def half_cut(canvas):
    canvas.box(2, 18, 28, 12, PAPER, OUTLINE)
    canvas.line([(16.5, 18), (16.5, 30)], INK, dash=(3, 2))
    blade(canvas, 16.5, 15, 1.3)


def contrast(canvas):
    canvas.circle(16, 16, 12, gradient((15.5, 0), NAVY, (16.5, 0), PAPER), NAVY, 2)


def size(canvas):
    canvas.box(2, 2, 28, 28, PAPER, NAVY, radius=2)
    for tip in (6, 26), (26, 6):
        canvas.arrow([(16, 16), tip], BLUE, 2.5, 8)


def sliders(canvas):
    canvas.box(2, 2, 28, 28, PAPER, NAVY, radius=2)
    for y, knob in (9, 11), (16, 21), (23, 14):
        canvas.box(6, y - 1, 20, 2, OUTLINE)
        canvas.circle(knob, y, 3.2, BLUE)


def screen(canvas):
    canvas.box(14, 22, 4, 6, OUTLINE)
    canvas.box(8, 28, 16, 2, NAVY)
    canvas.box(0, 2, 32, 22, NAVY, radius=2)
    canvas.box(2, 4, 28, 18, SKY)


def status(canvas):
    screen(canvas)
    canvas.line([(4, 14), (10, 14), (13, 7), (18, 19), (21, 14), (28, 14)], GREEN, 2.5)


def notice(canvas):
    screen(canvas)
    canvas.box(12, 10, 16, 10, PAPER, NAVY)
    canvas.box(13, 11, 14, 3, AMBER)


def render(draw, pixels=GRID, background=None):
    canvas = Canvas(GRID, GRID, background, pixels / GRID)
    draw(canvas)
    return canvas


def icons():
    """Each icon in all its sizes, the largest first."""
    for draw in (roll, sheets, printer, sliders, status, notice, size):
        yield draw.__name__, [render(draw, pixels).image() for pixels in ICON_SIZES]


def pictures():
    for draw in (portrait, landscape, cut, half_cut, mirror, rotate, roll, sheets, contrast, printer, size):
        yield f"symbol_{draw.__name__}", render(draw, background=CARD).bitmap()
