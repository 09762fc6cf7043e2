"""Stacks of numbered labels that show the order in which copies come out."""

from canvas import Canvas
from palette import NAVY, OUTLINE, PAPER, SKY

SIZE = 136, 56
LABEL_WIDTH, LABEL_HEIGHT = 40, 26
STEP_X, STEP_Y = 12, 14

# Each stack is listed from its front label to its back one.
ORDERS = {
    "single": ["123"],
    "single_reversed": ["321"],
    "uncollated": ["11", "22", "33"],
    "uncollated_reversed": ["33", "22", "11"],
    "collated": ["123", "123"],
    "collated_reversed": ["321", "321"],
}


def stacks(order):
    canvas = Canvas(*SIZE)
    depth = len(order[0]) - 1
    pitch = SIZE[0] // len(order)
    width = min(LABEL_WIDTH, pitch - depth * STEP_X - 4)
    for column, stack in enumerate(order):
        left = column * pitch + (pitch - width - depth * STEP_X) // 2
        top = (SIZE[1] - LABEL_HEIGHT - depth * STEP_Y) // 2
        for place, number in reversed(list(enumerate(stack))):
            x, y = left + place * STEP_X, top + (depth - place) * STEP_Y
            canvas.box(x, y, width, LABEL_HEIGHT, SKY if place else PAPER, OUTLINE, radius=2)
            canvas.text(number, x + width - 8, y + 8, 12, NAVY)
            canvas.box(x + 5, y + 18, width - 10, 2, OUTLINE)
    return canvas


def pictures():
    for name, order in ORDERS.items():
        yield f"copies_{name}", stacks(order).bitmap()
