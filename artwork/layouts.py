"""The label in the printer-information panel, with marks for its length, width and feed margin.

The panel puts the three texts at fixed offsets from the picture's corner, so the geometry here follows its layout
table, and nothing may be drawn where a text goes.
"""

from dataclasses import dataclass
from itertools import product

from canvas import Canvas
from motifs import upright_print, wide_print
from palette import BLUE, LINER, NAVY, OUTLINE, PAPER, SKY

SIZE = 120, 116
LENGTH, WIDTH, FEED = 96, 44, 9
MARK_DISTANCE = 6


@dataclass(frozen=True)
class Frame:
    """Where the label lies. Its own coordinates run along it from the leading end, and across it."""

    landscape: bool
    reversed: bool

    def point(self, along, across):
        if self.landscape:
            return 114 - along if self.reversed else 5 + along, 26 + across
        return 35 + across, 112 - along if self.reversed else 5 + along

    def box(self, along, across, length, width):
        (x1, y1), (x2, y2) = self.point(along, across), self.point(along + length, across + width)
        return min(x1, x2), min(y1, y2), abs(x2 - x1), abs(y2 - y1)


def mark(canvas, frame, along, across, length=1, width=1):
    """A dimension line, one pixel thick, with a tick across each end."""
    canvas.box(*frame.box(along, across, length, width), BLUE)
    for end_along, end_across in (along, across), (along + length - 1, across + width - 1):
        tick = (end_along, end_across - 2, 1, 5) if length > 1 else (end_along - 2, end_across, 5, 1)
        canvas.box(*frame.box(*tick), BLUE)


def size_marks(canvas, frame, strips=1):
    mark(canvas, frame, 0, -MARK_DISTANCE, length=LENGTH)
    mark(canvas, frame, LENGTH + MARK_DISTANCE - 1, 0, width=round(WIDTH / strips))


def die_cut_label(canvas, frame):
    canvas.box(*frame.box(-2, -2, LENGTH + 4, WIDTH + 4), LINER)
    canvas.box(*frame.box(0, 0, LENGTH, WIDTH), PAPER, OUTLINE, radius=6)
    size_marks(canvas, frame)


def continuous_label(canvas, frame, strips=1):
    canvas.box(*frame.box(0, 0, LENGTH, WIDTH), SKY)
    canvas.box(*frame.box(FEED, 0, LENGTH - 2 * FEED, WIDTH), PAPER)
    for strip in range(1, strips):
        canvas.box(*frame.box(0, round(WIDTH * strip / strips) - 1, LENGTH, 1), OUTLINE)
    canvas.box(*frame.box(0, 0, LENGTH, WIDTH), outline=OUTLINE)
    size_marks(canvas, frame, strips)
    mark(canvas, frame, 0, WIDTH + MARK_DISTANCE - 1, length=FEED)


def printed_label(draw_label, frame, rotated):
    canvas = Canvas(*SIZE)
    draw_label(canvas, frame)
    with canvas.at(*frame.point(LENGTH / 2, WIDTH / 2), degrees=180 if rotated else 0):
        (wide_print if frame.landscape else upright_print)(canvas)
    return canvas


def split_label(frame, strips):
    """Large letters that run across the strips."""
    canvas = Canvas(*SIZE)
    continuous_label(canvas, frame, strips)
    with canvas.at(*frame.point(LENGTH / 2, WIDTH / 2)):
        if frame.landscape:
            canvas.text("AB", 0, 0, 48, NAVY)
        else:
            canvas.text("A", 0, -19, 46, NAVY)
            canvas.text("B", 0, 19, 46, NAVY)
    return canvas


def pictures():
    for landscape in (False, True):
        orientation = "landscape" if landscape else "portrait"
        kinds = ("die_cut", die_cut_label), ("continuous", continuous_label)
        for (kind, draw_label), is_reversed, rotated in product(kinds, (False, True), (False, True)):
            name = f"layout_{kind}{'_reversed' * is_reversed}_{orientation}{'_rotated' * rotated}"
            yield name, printed_label(draw_label, Frame(landscape, is_reversed), rotated).bitmap()
        for strips in (2, 3, 4):
            yield f"layout_split_{strips}_{orientation}", split_label(Frame(landscape, False), strips).bitmap()
