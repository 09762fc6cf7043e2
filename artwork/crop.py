"""Crop printing: a page of labels, the order in which they are taken from it, and the strip that they become."""

from dataclasses import dataclass
from typing import Callable

from canvas import Canvas
from layouts import SIZE as PANEL_SIZE
from motifs import bar_code, scissors, text_lines
from palette import AMBER, BLUE, LINER, NAVY, OUTLINE, PAPER


def product_print(canvas, x, y):
    text_lines(canvas, x + 18, y + 5, 20, 2)
    bar_code(canvas, x + 5, y + 17, 33, 9)


def shipping_print(canvas, x, y):
    text_lines(canvas, x + 18, y + 5, 20, 2)
    canvas.box(x + 5, y + 18, 33, 1, NAVY)
    text_lines(canvas, x + 5, y + 23, 33, 2)
    bar_code(canvas, x + 5, y + 35, 33, 15)


@dataclass(frozen=True)
class LabelType:
    name: str
    height: int
    rows: int
    draw_print: Callable


LABEL_TYPES = LabelType("product", 31, 3, product_print), LabelType("shipping", 55, 2, shipping_print)
LABEL_WIDTH = 43
COLUMNS = 2
PAGE_WIDTH, PAGE_HEIGHT = 106, 122


def label(canvas, kind, x, y, number, on_page):
    if on_page:
        canvas.box(x, y, LABEL_WIDTH, kind.height, outline=BLUE, dash=(2, 2))
    else:
        canvas.box(x, y, LABEL_WIDTH, kind.height, PAPER, OUTLINE, radius=3)
    kind.draw_print(canvas, x, y)
    canvas.circle(x + 9, y + 9, 6.5, AMBER)
    canvas.text(str(number), x + 9, y + 9, 10, NAVY)


def page(canvas, kind, horizontal):
    canvas.box(0, 0, PAGE_WIDTH, PAGE_HEIGHT, PAPER, OUTLINE)
    gap = (PAGE_HEIGHT - kind.rows * kind.height) // (kind.rows + 1)
    for row in range(kind.rows):
        for column in range(COLUMNS):
            number = 1 + (row * COLUMNS + column if horizontal else column * kind.rows + row)
            label(canvas, kind, 7 + column * (LABEL_WIDTH + 6), gap + row * (kind.height + gap), number, on_page=True)


def sheet_picture(kind, horizontal):
    """The crop-print sheet draws this both transparently and opaquely, so it has no transparent part."""
    canvas = Canvas.card(336, 142)
    with canvas.at(22, 14):
        page(canvas, kind, horizontal)
        canvas.arrow([(4, -7), (PAGE_WIDTH - 4, -7)] if horizontal else [(-9, 4), (-9, PAGE_HEIGHT - 4)], BLUE, 2, 7)
    canvas.arrow([(138, 75), (168, 75)], NAVY, 6, 13)
    top = 75 - kind.height // 2
    canvas.box(176, top - 5, 149, kind.height + 10, LINER, OUTLINE)
    for index in range(3):
        label(canvas, kind, 181 + index * (LABEL_WIDTH + 5), top, index + 1, on_page=False)
    return canvas


def panel_picture(kind):
    """One label being cut out of its page."""
    canvas = Canvas(*PANEL_SIZE)
    canvas.box(17, 0, 86, 114, PAPER, OUTLINE)
    top = 64 - kind.height * 3 // 4
    with canvas.at(28, top, 1.5):
        label(canvas, kind, 0, 0, 1, on_page=True)
    scissors(canvas, 92, top - 1, 1.2)
    return canvas


def pictures():
    for kind in LABEL_TYPES:
        yield f"crop_{kind.name}_vertical", sheet_picture(kind, horizontal=False).bitmap()
        yield f"crop_{kind.name}_horizontal", sheet_picture(kind, horizontal=True).bitmap()
        yield f"layout_crop_{kind.name}", panel_picture(kind).bitmap()
