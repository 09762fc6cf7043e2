"""A surface to draw on, measured in pixels at 96 dpi."""

import math
from contextlib import contextmanager

import cairo
from PIL import Image

from palette import CARD, FAINT, KEY, PAPER

FONT = "Liberation Sans"


class Canvas:
    def __init__(self, width, height, background=None, scale=1):
        self._surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(width * scale), round(height * scale))
        self._context = cairo.Context(self._surface)
        self._context.scale(scale, scale)
        self._context.set_line_join(cairo.LINE_JOIN_ROUND)
        self._context.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        if background:
            self.box(0, 0, width, height, background)

    @classmethod
    def card(cls, width, height):
        """A framed background, for a picture that is drawn opaquely on a dialog of unknown colour."""
        canvas = cls(width, height)
        canvas.box(0, 0, width, height, CARD, FAINT)
        return canvas

    @contextmanager
    def at(self, x, y, scale=1, degrees=0, mirrored=False):
        """Draws with the origin moved to a point, then turned clockwise and scaled."""
        self._context.save()
        self._context.translate(x, y)
        self._context.rotate(math.radians(degrees))
        self._context.scale(-scale if mirrored else scale, scale)
        yield
        self._context.restore()

    def box(self, x, y, width, height, fill=None, outline=None, radius=0, dash=()):
        """A rectangle. Its outline lies inside it, so that whole coordinates give sharp edges."""
        inset = 0.5 if outline else 0
        left, top = x + inset + radius, y + inset + radius
        right, bottom = x + width - inset - radius, y + height - inset - radius
        for quarter, corner in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            self._context.arc(*corner, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self._context.close_path()
        self._paint(fill, outline, dash=dash)

    def circle(self, x, y, radius, fill=None, outline=None, width=1):
        self._context.arc(x, y, radius, 0, 2 * math.pi)
        self._paint(fill, outline, width)

    def polygon(self, points, fill, outline=None):
        self._trace(points)
        self._context.close_path()
        self._paint(fill, outline)

    def line(self, points, colour, width=1, dash=()):
        self._trace(points)
        self._paint(None, colour, width, dash)

    def arrow(self, points, colour, width=1, head=4):
        """A line whose last point is the tip of an arrowhead."""
        (from_x, from_y), (x, y) = points[-2:]
        angle = math.atan2(y - from_y, x - from_x)
        self.line([*points[:-1], (x - head * math.cos(angle), y - head * math.sin(angle))], colour, width)
        with self.at(x, y, degrees=math.degrees(angle)):
            self.polygon([(0, 0), (-head, -head * 0.6), (-head, head * 0.6)], colour)

    def text(self, text, x, y, size, colour):
        """Text centred on a point. It is drawn as shapes, so the host's font settings do not show."""
        self._context.set_font_size(size)
        extents = self._context.text_extents(text)
        self._context.move_to(x - extents.x_bearing - extents.width / 2,
                              round(y - extents.y_bearing - extents.height / 2))
        self._context.text_path(text)
        self._paint(colour, None)

    def image(self):
        """The drawing with its alpha channel."""
        size = self._surface.get_width(), self._surface.get_height()
        return Image.frombytes("RGBA", size, bytes(self._surface.get_data()), "raw", "BGRa")

    def bitmap(self):
        """The drawing without an alpha channel: the key colour where it is empty, and no blend of that at the edges."""
        image = self.image()
        bitmap = Image.alpha_composite(Image.new("RGBA", image.size, PAPER), image).convert("RGB")
        bitmap.paste(KEY, mask=image.getchannel("A").point(lambda alpha: 255 if alpha < 32 else 0))
        return bitmap

    def _trace(self, points):
        for point in points:
            self._context.line_to(*point)

    def _paint(self, fill, outline, width=1, dash=()):
        """A fill is a colour or a gradient."""
        if fill:
            self._context.set_source(_source(fill))
            self._context.fill_preserve()
        if outline:
            self._context.set_source(_source(outline))
            self._context.set_line_width(width)
            self._context.set_dash(dash, 0.5)
            self._context.stroke_preserve()
        self._context.new_path()


def gradient(start, start_colour, end, end_colour):
    """A fill that runs from one colour at one point to another at another."""
    fill = cairo.LinearGradient(*start, *end)
    fill.add_color_stop_rgb(0, *_fractions(start_colour))
    fill.add_color_stop_rgb(1, *_fractions(end_colour))
    return fill


def _fractions(colour):
    return [channel / 255 for channel in colour]


def _source(paint):
    return paint if isinstance(paint, cairo.Pattern) else cairo.SolidPattern(*_fractions(paint))
