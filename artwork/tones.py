"""A greyscale landscape: the sample for brightness and contrast, and its rendering by each halftone method."""

from PIL import Image, ImageChops, ImageOps

from canvas import Canvas, gradient
from palette import OUTLINE

WIDTH, HEIGHT = 114, 66
SHORE = 46

ORDERED_DITHER = [0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5]


def grey(level):
    return level, level, level


def shading(top, top_level, bottom, bottom_level):
    return gradient((0, top), grey(top_level), (0, bottom), grey(bottom_level))


def landscape(scale):
    canvas = Canvas(WIDTH, HEIGHT, shading(0, 140, SHORE, 240), scale)
    canvas.circle(92, 13, 8, grey(255))
    hills = [(48, SHORE), (78, 22), (90, 33), (99, 28), (WIDTH, 39), (WIDTH, SHORE)]
    canvas.polygon(hills, shading(22, 95, SHORE, 170))
    canvas.polygon([(0, SHORE), (0, 35), (14, 23), (21, 28), (41, 5), (76, SHORE)], shading(5, 45, SHORE, 120))
    canvas.polygon([(41, 7), (49.5, 17), (44, 15), (41, 21), (37, 15), (32.5, 17)], grey(250))
    canvas.box(0, SHORE, WIDTH, HEIGHT - SHORE, shading(SHORE, 215, HEIGHT, 130))
    for row, half_width in enumerate((9, 7, 4)):
        canvas.box(92 - half_width, SHORE + 4 + 5 * row, 2 * half_width, 1.5, grey(255))
    canvas.polygon([(0, 55), (24, 57), (52, HEIGHT), (0, HEIGHT)], grey(50))
    for x, top in (10, 33), (23, 40):
        for tier in range(3):
            y, spread = top + 6 * tier, 4 + 1.5 * tier
            canvas.polygon([(x, y), (x + spread, y + 11), (x - spread, y + 11)], grey(15))
    return canvas.bitmap().convert("L")


def binary(image):
    return image.convert("1", dither=Image.Dither.NONE)


def dither(image):
    thresholds = Image.new("L", image.size)
    thresholds.putdata([ORDERED_DITHER[y % 4 * 4 + x % 4] * 16 + 8 for y in range(HEIGHT) for x in range(WIDTH)])
    return binary(ImageChops.subtract(image, thresholds, offset=128))


def error_diffusion(image):
    return image.convert("1", dither=Image.Dither.FLOYDSTEINBERG)


def framed(image, thickness):
    return ImageOps.expand(ImageOps.crop(image.convert("RGB"), thickness), thickness, OUTLINE)


def pictures():
    # The sample is stretched to its control, so it has pixels to spare for high resolutions. A greyscale image is
    # saved with the 256-entry palette that the sheet adjusts.
    yield "sample", framed(landscape(2), 2).convert("L")
    for method in (binary, dither, error_diffusion):
        yield f"halftone_{method.__name__}", framed(method(landscape(1)), 1)
