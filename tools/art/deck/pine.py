"""January: pine, and the crane under the sun."""

from ..geometry import Corner, blob, brush, circle, curve, polar, spread
from .emblems import bright_seal, curves, eye, feathers, poem_ribbon
from .inks import BLACK, GREY, ORANGE, PAPER, RED, YELLOW


def _tuft(card, root, radius, turn=0):
    angles = spread(-96, 96, 33)
    needles = [Corner(polar(1 if i % 2 else 0.84, angle)) for i, angle in enumerate(angles)]
    with card.at(root, turn, radius, squash=0.92):
        shape = blob(needles + [0.4 + 0.24j, -0.4 + 0.24j])
        card.paint(shape, PAPER, PAPER, 2.6)
        card.paint(shape, BLACK, BLACK, 0.6)
        card.line([curve([polar(0.2, a), polar(0.66, a)]) for a in spread(-72, 72, 7)], GREY, 0.9)


def _tree(card, top, foot, radius):
    """A young pine: a candle of new growth above tiers that widen to the ground."""
    with card.at(top - 0.55j * radius):
        for run in ("0,6 -9,-5 -12,-19", "0,6 10,-4 13,-16", "0,6 1,-12 0,-30"):
            card.paint(brush(run, 3, 6.5, 2.5), ORANGE, BLACK, 1.3)
    card.paint(brush([top, foot], 8, 18), BLACK)
    for i, point in enumerate(spread(top, foot, round(abs(foot - top) / radius * 1.15) + 1)):
        side = (1 if i % 2 else -1) * min(i, 2)
        _tuft(card, point + side * radius * 0.17, radius * (0.8 + 0.1 * min(i, 4)), side * 6)


def _ground(card):
    card.paint(blob("0,286! 50,274 120,284 200,272! 200,320! 0,320!"), BLACK)


def crane(card):
    card.paint(circle(72 + 74j, 58), RED, BLACK, 2)
    _tree(card, 182 + 176j, 186 + 290j, 30)
    legs = curves("96,210 101,246! 95,304", "114,210 121,244! 114,304")
    card.line(legs, BLACK, 5)
    card.line(legs, YELLOW, 2)
    feathers(card, "70,172 84,200", "12,200 20,238 56,256", 7, 15, [BLACK], GREY)
    body = (
        "116,72! 126,60 141,60 150,73 146,98 137,122 146,148 156,176 144,208 112,222 74,214 "
        "42,196! 62,164 92,144 118,142! 116,120 126,98 131,84 125,80"
    )
    card.paint(blob(body), PAPER, BLACK, 2.2)
    card.paint(blob("120,77! 134,75! 141,86 133,108 127,126 131,146! 118,140! 116,120 126,98 131,84"), BLACK)
    card.paint(blob("123,62! 132,55 145,60 149,71! 137,66"), RED, BLACK, 1.4)
    card.paint(blob("123,65! 80,54! 119,78!"), YELLOW, BLACK)
    eye(card, 131 + 70j, 2.8, YELLOW)
    feathers(card, "96,158 116,194", "42,190 54,210 84,220", 6, 14, [PAPER])
    feathers(card, "112,154 134,188", "72,170 84,194 108,208", 5, 14, [PAPER])
    card.paint(blob("92,158! 112,150 134,160 142,182 130,196! 122,186! 114,184! 110,174! 100,171!"), PAPER)
    card.line(curve("100,153 122,152 139,168 137,192"), BLACK, 1.5)
    _ground(card)
    for root, radius in ((22 + 284j, 34), (70 + 304j, 38), (116 + 306j, 36)):
        _tuft(card, root, radius)
    bright_seal(card, 155 + 275j)


def ribbon(card):
    _ground(card)
    _tree(card, 42 + 110j, 36 + 300j, 36)
    _tree(card, 158 + 168j, 156 + 306j, 38)
    _tuft(card, 98 + 292j, 46)
    poem_ribbon(card, 108 + 130j, 9)


def first_junk(card):
    _ground(card)
    _tree(card, 132 + 82j, 146 + 296j, 44)
    _tree(card, 52 + 170j, 54 + 308j, 42)


def second_junk(card):
    _ground(card)
    _tree(card, 62 + 92j, 48 + 290j, 42)
    _tree(card, 158 + 146j, 164 + 290j, 35)
    _tree(card, 106 + 244j, 108 + 312j, 38)


CARDS = crane, ribbon, first_junk, second_junk
