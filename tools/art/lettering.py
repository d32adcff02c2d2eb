"""Text as outlines, taken from the Nanum fonts (Debian: fonts-nanum, python3-fonttools)."""

from functools import cache

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont

from .geometry import Contour

SERIF = "NanumMyeongjoBold"
SANS = "NanumSquareB"
HANJA = "NanumGothicBold"


class _ContourPen(BasePen):
    def __init__(self, glyphs):
        super().__init__(glyphs)
        self.contours = []

    def _moveTo(self, point):
        self.contours.append(Contour([], closed=True))

    def _lineTo(self, point):
        self._curveToOne(self._getCurrentPoint(), point, point)

    def _curveToOne(self, *rest):
        segment = tuple(complex(x, -y) for x, y in (self._getCurrentPoint(), *rest))
        self.contours[-1].segments.append(segment)


@cache
def _font(name):
    return TTFont(f"/usr/share/fonts/truetype/nanum/{name}.ttf")


def text(string, centre, size, face=SERIF, tracking=0):
    """The contours of one line of text, with its ink centred on a point."""
    font = _font(face)
    glyphs, em = font.getGlyphSet(), font["head"].unitsPerEm
    contours, advance = [], 0
    for character in string:
        glyph, pen = glyphs[font.getBestCmap()[ord(character)]], _ContourPen(glyphs)
        glyph.draw(pen)
        contours += [c.mapped(lambda p: p + advance) for c in pen.contours if c.segments]
        advance += glyph.width + tracking * em
    xs, ys = zip(*((s[0].real, s[0].imag) for c in contours for s in c.segments))
    middle = complex(min(xs) + max(xs), min(ys) + max(ys)) / 2
    return [c.mapped(lambda p: centre + (p - middle) * size / em) for c in contours]
