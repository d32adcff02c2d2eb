"""The lacquer-and-gold finish: a canvas with gradients and veils, raised lettering and laid-out cards."""

import re
from contextlib import contextmanager
from pathlib import Path

from ..canvas import Canvas
from ..geometry import polar, rosette, rounded_box

ASSETS = Path(__file__).resolve().parents[3] / "assets"

INK = "#3a1206"
IVORY = "#fff6dc"
SHADOW = "#000000"
GOLD = "#fffbe0", "#ffe27a", "#f5b92f", "#d9861c"
LACQUER = "#e2432c", "#b3200f", "#82130b"
JADE = "#35a068", "#1d7446", "#0f4a2c"
LAPIS = "#4b82e6", "#2451b4", "#16307a"
AMETHYST = "#a765d8", "#7336a8", "#481c74"
SLATE = "#9a968e", "#6b675f", "#45423d"


def _stops(colours, opacities=None):
    return "".join(
        f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for i, (colour, opacity) in enumerate(zip(colours, opacities or [1] * len(colours)))
    )


class Sprite(Canvas):
    def _define(self, kind, attributes, stops):
        name = f"g{len(self._paths)}"
        self._paths.append(f'<defs><{kind} id="{name}" {attributes}>{stops}</{kind}></defs>')
        return f"url(#{name})"

    def downward(self, colours):
        """A paint that passes through the colours from a shape's top to its bottom."""
        return self._define("linearGradient", 'x1="0" y1="0" x2="0" y2="1"', _stops(colours))

    def outward(self, colours, opacities=None, reach=0.5):
        """A paint that passes through the colours from a shape's middle to its rim."""
        return self._define("radialGradient", f'cx=".5" cy=".5" r="{reach}"', _stops(colours, opacities))

    @contextmanager
    def veil(self, opacity):
        self._paths.append(f'<g opacity="{opacity:g}">')
        yield
        self._paths.append("</g>")

    def raised(self, letters, weight, rims, depth=0, face=GOLD):
        """Thickened lettering inside rims of (colour, width), outermost first, standing on its own shadow."""
        with self.at(depth * 1j):
            self.paint(letters, INK, INK, weight + rims[0][1])
        for colour, width in rims:
            self.paint(letters, colour, colour, weight + width)
        paint = self.downward(face)
        self.paint(letters, paint, paint, weight)

    def card(self, skin, index, centre, turn, scale):
        """A card of the drawn deck with its shadow; an index of None lays it face down."""
        with self.veil(0.3), self.at(centre + (3 + 8j) * scale, turn, scale):
            self.paint(rounded_box(-103, -162, 103, 162, 18), SHADOW)
        layers = [f"Skins/{skin}/card_62"] if index is None else [f"Cards/card_{index}", f"Skins/{skin}/card_frame"]
        place = f"translate({centre.real:.1f} {centre.imag:.1f}) rotate({turn:g}) scale({scale:g}) translate(-100 -160)"
        self._paths.append(f'<g transform="{place}">')
        self._paths += [re.sub(r"</?svg[^>]*>", "", (ASSETS / f"{name}.svg").read_text()).strip() for name in layers]
        self._paths.append("</g>")

    def fan(self, skin, indices, pivot, reach, step, scale):
        """Cards held as in a hand, the middle ones in front."""
        turns = [(i - (len(indices) - 1) / 2) * step for i in range(len(indices))]
        for turn, index in sorted(zip(turns, indices), key=lambda card: -abs(card[0])):
            self.card(skin, index, pivot + polar(reach, turn), turn, scale)


def star(outer, inner, count):
    return rosette([(outer, 0, "!"), (inner, 0.5, "!")], count)


def sparkle(sprite, centre, size):
    with sprite.at(centre):
        sprite.paint(star(size, size * 0.24, 4), IVORY)
