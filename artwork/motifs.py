"""The things that appear in more than one picture."""

from itertools import cycle

from palette import AMBER, BLUE, GREEN, INK, NAVY, OUTLINE, PAPER


def bar_code(canvas, x, y, width, height):
    end = x + width
    for bar, gap in cycle([(2, 1), (1, 1), (1, 2), (3, 1), (1, 2), (2, 2), (1, 1)]):
        if x >= end:
            return
        canvas.box(x, y, min(bar, end - x), height, INK)
        x += bar + gap


def text_lines(canvas, x, y, width, count):
    """Grey strokes that stand for small print."""
    for row, shortfall in zip(range(count), cycle([0, width // 4, width // 8])):
        canvas.box(x, y + 5 * row, width - shortfall, 2, OUTLINE)


def upright_print(canvas):
    """What a portrait label carries: 32 by 64 around the origin."""
    canvas.text("ABC", 0, -26, 15, NAVY)
    text_lines(canvas, -16, -13, 32, 4)
    bar_code(canvas, -16, 13, 32, 19)


def wide_print(canvas):
    """What a landscape label carries: 68 by 28 around the origin."""
    canvas.text("ABC", -18, -8, 15, NAVY)
    text_lines(canvas, -34, 2, 32, 3)
    bar_code(canvas, 5, -14, 29, 28)


def scissors(canvas, x, y, scale=1):
    """Open scissors, 16 high, with the tips of their blades on either side of a point below them."""
    for mirrored in (False, True):
        with canvas.at(x, y, scale, mirrored=mirrored):
            canvas.line([(3, 0), (-2.6, -11)], INK, 1.4)
            canvas.circle(-3.6, -13, 2.3, outline=BLUE, width=1.4)


def blade(canvas, x, y, scale=1):
    """The half cutter, which goes through the label but not its liner, with its tip at a point."""
    with canvas.at(x, y, scale):
        canvas.polygon([(0, 0), (-4.5, -8), (4.5, -8)], AMBER, INK)


def printer(canvas):
    """A label printer from the front with a label coming out: 32 by 32."""
    canvas.box(5, 2, 22, 12, BLUE, radius=4)
    canvas.box(2, 8, 28, 17, NAVY, radius=3)
    canvas.circle(25.5, 12, 1.4, GREEN)
    canvas.box(6, 15, 20, 2, BLUE)
    canvas.box(8, 16, 16, 15, PAPER, OUTLINE)
    with canvas.at(11, 19, 0.5):
        text_lines(canvas, 0, 0, 20, 1)
        bar_code(canvas, 0, 6, 20, 12)
