"""Collects painted shapes and writes them as the plain SVG paths that Qt's reader understands."""

import math
from contextlib import contextmanager

from .geometry import Contour, halves, polar


def _pair(point):
    return f"{round(point.real, 1):g} {round(point.imag, 1):g}"


def _path_data(contour):
    words = ["M" + _pair(contour.segments[0][0])]
    for a, b, c, d in contour.segments:
        straight = a == b and c == d
        word = "L" + _pair(d) if straight else f"C{_pair(b)} {_pair(c)} {_pair(d)}"
        if word != words[-1]:
            words.append(word)
    return "".join(words) + ("Z" if contour.closed else "")


class Canvas:
    """A picture painted back to front.

    Qt ignores clip paths, so whatever comes nearer to the edge than `margin` is flattened onto
    that margin instead, where a frame can cover it.
    """

    def __init__(self, width, height, margin=0):
        self.width, self.height, self.margin = width, height, margin
        self._paths = []
        self._place = lambda point: point

    @contextmanager
    def at(self, origin, turn=0, scale=1, flip=False, squash=1):
        """Moves the pen's coordinates for a block. Line widths stay as they are."""
        outer = self._place
        factor = polar(scale, turn + 90)
        side = -1 if flip else 1
        self._place = lambda p: outer(origin + complex(p.real * side, p.imag * squash) * factor)
        yield
        self._place = outer

    def paint(self, shape, fill, outline=None, width=1.6):
        """Fills a contour, or several as one shape with holes where they run the other way."""
        contours = [shape] if isinstance(shape, Contour) else shape
        data = "".join(_path_data(self._confined(c.mapped(self._place))) for c in contours)
        stroke = f' stroke="{outline}" stroke-width="{width:g}"' if outline else ""
        self._paths.append(f'<path fill="{fill}"{stroke} d="{data}"/>')

    def line(self, shape, colour, width=1.6):
        self.paint(shape, "none", colour, width)

    def svg(self):
        return "\n".join([
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
            f' viewBox="0 0 {self.width} {self.height}">',
            '<g stroke-linecap="round" stroke-linejoin="round" fill-rule="nonzero">',
            *self._paths,
            "</g>\n</svg>\n",
        ])

    def _clamped(self, point):
        return complex(
            min(max(point.real, self.margin), self.width - self.margin),
            min(max(point.imag, self.margin), self.height - self.margin),
        )

    def _pieces(self, segment):
        clamped = [self._clamped(point) for point in segment]
        if clamped == list(segment):
            return [segment]
        on_margin = len({p.real for p in clamped}) == 1 or len({p.imag for p in clamped}) == 1
        if on_margin or math.fsum(abs(p - segment[0]) for p in segment) < 5:
            return [(clamped[0], clamped[0], clamped[3], clamped[3])]
        return [piece for half in halves(segment) for piece in self._pieces(half)]

    def _confined(self, contour):
        pieces = [piece for segment in contour.segments for piece in self._pieces(segment)]
        return Contour(pieces, contour.closed)
