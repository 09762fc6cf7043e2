"""Three labels leaving the printer, for each combination of the cut options."""

from itertools import product

from canvas import Canvas
from motifs import blade, scissors
from palette import BLUE, GREEN, INK, LINER, NAVY, OUTLINE, PAPER

SIZE = 228, 52
TOP, HEIGHT = 20, 26
LENGTH, GAP = 55, 7
SLOT_X = 30

JOINED, HALF_CUT, CUT = range(3)


def joints(cut, half_cut, no_cut_at_end):
    """What happens on the printer's side of each label, from the last one printed to the first."""
    between = [HALF_CUT if half_cut else JOINED] * 2
    if cut:
        between = [HALF_CUT if half_cut else CUT, CUT]
    return [JOINED if no_cut_at_end else CUT, *between]


def tape(canvas, start, end):
    """One piece of tape, with its liner showing underneath."""
    canvas.box(start, TOP + 3, end - start, HEIGHT, LINER, OUTLINE)
    canvas.box(start, TOP, end - start, HEIGHT, PAPER, OUTLINE)


def preview(cut, mirror, half_cut, no_cut_at_end):
    canvas = Canvas(*SIZE, PAPER)
    piece_start, x = SLOT_X - 1, SLOT_X + 10
    labels = []
    for joint in joints(cut, half_cut, no_cut_at_end):
        if joint == CUT:
            tape(canvas, piece_start, x)
            scissors(canvas, x + GAP / 2, TOP - 2)
            x += GAP
            piece_start = x
        labels.append((x, joint))
        x += LENGTH
    tape(canvas, piece_start, x)

    for x, joint in labels:
        if joint == HALF_CUT:
            blade(canvas, x + 0.5, TOP - 3)
            canvas.line([(x + 0.5, TOP + 0.5), (x + 0.5, TOP + HEIGHT)], INK, dash=(3, 2))
        with canvas.at(x + LENGTH / 2, TOP + HEIGHT / 2, mirrored=mirror):
            canvas.text("ABC", 0, 0, 15, NAVY)

    canvas.box(4, 6, 20, 16, BLUE, radius=4)
    canvas.box(0, 13, SLOT_X, 39, NAVY, radius=4)
    canvas.box(SLOT_X - 3, TOP - 2, 3, HEIGHT + 5, BLUE)
    canvas.circle(8, 21, 2, GREEN)
    return canvas


def pictures():
    for index, options in enumerate(product((False, True), repeat=4)):
        yield f"cut_preview_{index}", preview(*options).bitmap()
