"""Each skin's felt, and the two pictures that show the skin in the skin dialog."""

import random
from dataclasses import dataclass
from typing import Callable

from ..geometry import Corner, circle, curve, mirrored, polar, polygon, rosette, rounded_box
from .finish import GOLD, INK, Sprite, star

SIZE = 1080, 2520


def _cells(sprite, across, down):
    """Centres of staggered rows that cover the picture, symmetric about its middle."""
    middle = complex(sprite.width, sprite.height) / 2
    columns, rows = int(middle.real / across) + 1, int(middle.imag / down) + 1
    return [
        middle + complex((x + y % 2 / 2) * across, y * down)
        for y in range(-rows, rows + 1)
        for x in range(-columns - y % 2, columns + 1)
    ]


def _linked_rings(sprite, thread):
    """The "seven treasures" pattern of wrapping cloths."""
    cells = _cells(sprite, 150, 75)
    with sprite.veil(0.05):
        for centre in cells:
            sprite.line(circle(centre, 75), thread, 2.5)
        for centre in cells:
            with sprite.at(centre):
                sprite.paint(star(15, 5, 4), thread)


def _waves(sprite, thread):
    # Each arc ends where the row in front covers it.
    arcs = (90, 53), (68, 49), (46, 38)
    with sprite.veil(0.065):
        for centre in _cells(sprite, 180, 54):
            sprite.line(
                [curve([centre + polar(r, a) for a in (-end, -end / 2, 0, end / 2, end)]) for r, end in arcs],
                thread,
                2.5,
            )


def _falling_blossom(sprite, thread):
    chance = random.Random(2)
    flower = rosette([(20, 0, "!"), (34, 0.12), (42, 0.5), (34, 0.88)], 5)
    for cell in _cells(sprite, 250, 150):
        centre = cell + polar(chance.uniform(0, 45), chance.uniform(0, 360))
        with sprite.at(centre, chance.uniform(0, 360), chance.uniform(0.65, 1.3)), sprite.veil(0.05):
            sprite.paint(flower, thread)
            sprite.line([curve([polar(5, a), polar(19, a)]) for a in range(0, 360, 36)], thread, 2)
            sprite.paint([circle(polar(23, a), 2.5) for a in range(0, 360, 36)], thread)
            with sprite.at(polar(95, 0), chance.uniform(0, 360)):
                sprite.paint(mirrored("0,12! 9,-1 6,-11 0,-9!"), thread)


def _paper_window(sprite, thread):
    """The lattice of a wooden door, and the mulberry fibres of the paper behind it."""
    chance = random.Random(3)
    with sprite.veil(0.055):
        for centre in _cells(sprite, 216, 108):
            sprite.line(rounded_box(-72, -72, 72, 72, 1).mapped(lambda p: p + centre), thread, 5)
            sprite.line(polygon([centre + polar(20, a) for a in range(0, 360, 90)]), thread, 3)
        for cell in _cells(sprite, 90, 70):
            with sprite.at(cell + polar(40, chance.uniform(0, 360)), chance.uniform(0, 360), chance.uniform(0.5, 1.4)):
                sprite.line(curve([-22, chance.uniform(-8, 8) * 1j, 22]), thread, 1.2)


@dataclass(frozen=True)
class Felt:
    # From the lamp-lit middle to the edge.
    colours: tuple
    thread: str
    pattern: Callable

    def cover(self, sprite):
        sprite.paint(rounded_box(0, 0, sprite.width, sprite.height, 0.01), sprite.outward(self.colours, reach=0.72))
        self.pattern(sprite, self.thread)


FELTS = {
    "Classic": Felt(("#1f7549", "#17603c", "#0a3622"), "#e9f5c0", _linked_rings),
    "Indigo": Felt(("#24396f", "#192955", "#0b122c"), "#bcd4ff", _waves),
    "Blossom": Felt(("#74304f", "#5b2240", "#310f24"), "#ffd0e0", _falling_blossom),
    "Hanji": Felt(("#68503a", "#513c2a", "#2c1e13"), "#ffe9bd", _paper_window),
}


def felt(skin):
    sprite = Sprite(*SIZE)
    FELTS[skin].cover(sprite)
    # A stitched key-fret hem down both sides.
    turns = (0, 0), (14, 0), (14, 22), (5, 22), (5, 14), (9, 14), (9, 7), (0, 7)
    hem = [Corner(7 + x, top + y) for top in range(0, sprite.height, 30) for x, y in turns]
    for origin, flip in ((0, False), (sprite.width, True)):
        with sprite.at(origin, flip=flip), sprite.veil(0.12):
            sprite.line([curve(hem), curve([27, complex(27, sprite.height)])], FELTS[skin].thread, 1.6)
    return sprite


def _tray(skin, width, height):
    """A piece of the felt in a gold rim."""
    sprite = Sprite(width, height, margin=8)
    FELTS[skin].cover(sprite)
    sprite.margin = 0
    rim = rounded_box(7, 7, width - 7, height - 7, 14)
    sprite.line(rim, INK, 13)
    sprite.line(rim, sprite.downward(GOLD[1:]), 7)
    return sprite


def preview(skin):
    sprite = _tray(skin, 720, 480)
    sprite.card(skin, None, 360 + 118j, 0, 0.5)
    for index, centre, turn in ((4, 100 + 124j, -6), (21, 220 + 116j, 4), (36, 500 + 116j, -4), (16, 620 + 124j, 7)):
        sprite.card(skin, index, centre, turn, 0.44)
    sprite.fan(skin, (44, 0, 28, 40), 360 + 1322j, 1000, 7.8, 0.64)
    return sprite


def slot(skin):
    sprite = _tray(skin, 240, 240)
    sprite.card(skin, None, 90 + 118j, -11, 0.5)
    sprite.card(skin, 0, 150 + 122j, 9, 0.5)
    return sprite
