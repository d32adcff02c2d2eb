"""Each table skin's card frame, which is laid over a motif, and its card back."""

from dataclasses import dataclass
from typing import Callable

from ..geometry import Contour, circle, curve, polar, polygon, rosette, rounded_box
from .plum import blossom

EDGE = rounded_box(0.75, 0.75, 199.25, 319.25, 14)
WINDOW = rounded_box(10, 10, 190, 310, 6)
CENTRE = 100 + 160j


def _grid(step, margin):
    """Centres of a staggered pattern that keep a margin from the card's edge."""
    cells = [CENTRE + complex(x + y % 2 / 2, y / 2) * step for y in range(-30, 31) for x in range(-9, 10)]
    return [p for p in cells if abs(p.real - 100) <= 100 - margin and abs(p.imag - 160) <= 160 - margin]


def _diamonds(card, skin):
    card.paint([polygon([p - 6j, p + 6, p + 6j, p - 6]) for p in _grid(16, 26)], skin.shade)


def _waves(card, skin):
    for p in _grid(32, 34):
        card.line([curve([p + 7j + polar(r, a) for a in (-80, -40, 0, 40, 80)]) for r in (5, 10, 15)], skin.light, 1.3)


def _petals(card, skin):
    for p in _grid(42, 32):
        blossom(card, p, 10, skin.light, skin.body, skin.light)


def _lattice(card, skin):
    pane = polygon("-12,-12 12,-12 12,12 -12,12")
    card.line([pane.mapped(lambda p: p + centre) for centre in _grid(32, 34)], skin.shade, 2)


@dataclass(frozen=True)
class Skin:
    body: str
    shade: str
    light: str
    trim: str
    pattern: Callable

    def frame(self, card):
        hole = Contour([segment[::-1] for segment in reversed(WINDOW.segments)], closed=True)
        card.paint([EDGE, hole], self.body)
        self._rim(card)
        card.line(WINDOW, self.shade, 1.2)

    def back(self, card):
        card.paint(EDGE, self.body)
        self._rim(card)
        self.pattern(card, self)
        card.line(rounded_box(14, 14, 186, 306, 6), self.trim, 2)
        with card.at(CENTRE):
            card.paint(circle(0, 54), self.body)
            card.paint(rosette([(44, 0, "!"), (49, 0.5)], 20), self.shade, self.trim, 2)
            card.line(circle(0, 38), self.trim, 1)
            blossom(card, 0j, 31, self.trim, self.shade, self.shade)

    def _rim(self, card):
        card.line(EDGE, self.shade, 1.5)
        card.line(rounded_box(3, 3, 197, 317, 12), self.light, 1)


SKINS = {
    "Classic": Skin("#cf1f1c", "#8f1013", "#ee5a48", "#f6c85a", _diamonds),
    "Indigo": Skin("#2c4399", "#16215a", "#5873cc", "#ecd58e", _waves),
    "Blossom": Skin("#d2457c", "#8b1f4f", "#ec82aa", "#ffe6ec", _petals),
    "Hanji": Skin("#96592b", "#5c3316", "#bd8450", "#f3e0b4", _lattice),
}
