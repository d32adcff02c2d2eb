"""June: peony, and the butterflies."""

from ..geometry import blob, brush, circle, curve, mirrored, points, polar
from .emblems import blue_ribbon, cloud, curves
from .inks import BLACK, BLUE, CRIMSON, GREY, ORANGE, PAPER, PINK, RED, YELLOW


def _leaves(card, centre, scale, *turns):
    for turn in turns:
        with card.at(centre, turn, scale):
            leaf = mirrored("0,-14! 16,-28 27,-46 28,-66! 12,-56! 12,-72 0,-92!")
            card.paint(leaf, BLACK, PAPER, 1.2)
            card.line(curves("0,-22 0,-80", "0,-32 14,-44 22,-57", "0,-32 -14,-44 -22,-57"), GREY, 1.1)


def _petal(card, turn, size, colour):
    with card.at(0, turn, size):
        card.paint(mirrored("0,0! 20,-20 27,-37 18,-45! 14,-52 6,-51! 0,-55"), colour, BLACK, 1.5)
        card.line(curves("-20,-37 -15,-41 -11,-47", "20,-37 15,-41 11,-47", "-4,-48 0,-50 4,-48"), PINK, 1.3)


def _flower(card, centre, scale, turn=0):
    with card.at(centre, turn, scale, squash=0.88):
        for i in range(7):
            _petal(card, i * 360 / 7, 1.05, RED)
        with card.at(-4j):
            for i in range(6):
                _petal(card, i * 60 + 30, 0.74, RED)
            for i in range(5):
                _petal(card, i * 72, 0.44, CRIMSON)
            card.paint([circle(polar(7, 51.4 * i), 3) for i in range(7)] + [circle(0, 4)], YELLOW, BLACK, 0.8)


def _bud(card, stalk):
    card.paint(brush(stalk, 6, 4), BLACK)
    with card.at(points(stalk)[-1]):
        card.paint(mirrored("0,4 16,-8 13,-26 0,-34!"), RED, BLACK)
        card.line(curves("-13,-25 0,-16 6,0", "13,-25 1,-15"), BLACK, 1.3)
        card.paint(mirrored("0,8! 14,2 21,-12! 7,-4! 0,-12!"), BLACK)


def _butterfly(card, centre, turn, scale, spots):
    with card.at(centre, turn, scale):
        for flip in (False, True):
            with card.at(0, flip=flip):
                card.paint(blob("0,0! 26,2 32,16 24,25! 24,38! 15,28! 6,22"), ORANGE, BLACK, 1.8)
                card.paint(blob("0,-2! 14,-22 42,-32! 41,-14 32,3! 16,5"), YELLOW, BLACK, 1.8)
                card.paint(blob("42,-32! 41,-14 32,3! 33,-12 30,-29!"), BLACK)
                card.line(curves("2,-2 30,-22", "2,-1 31,-8", "2,3 16,22"), BLACK, 0.9)
                card.paint([circle(22 - 11j, 4.4), circle(21 + 14j, 4)], spots, BLACK, 1)
                card.paint([circle(37 - 24j, 1.5), circle(36.5 - 15j, 1.5)], PAPER)
                card.line(curve("1,-12 5,-26 12,-32"), BLACK, 1.3)
        card.paint(mirrored("0,-15 3.6,-10 3.6,4 0,22!"), BLACK)


def butterflies(card):
    cloud(card, 100 + 14j)
    _leaves(card, 104 + 254j, 1.15, -62, 58, -118, 120, 180)
    _flower(card, 104 + 240j, 1.08)
    _butterfly(card, 62 + 94j, 28, 1.05, BLUE)
    _butterfly(card, 142 + 138j, -32, 0.95, RED)


def ribbon(card):
    _bud(card, "60,250 36,160 44,84")
    _leaves(card, 96 + 256j, 1.1, -42, 42, -96, 92, 140, -150)
    blue_ribbon(card, 118 + 118j, 8)
    _flower(card, 96 + 256j, 0.98, 20)


def first_junk(card):
    _leaves(card, 104 + 296j, 1.05, -52, 56)
    card.paint(brush("108,320 98,220 104,120", 13, 7), BLACK)
    _leaves(card, 100 + 120j, 1.24, -42, 24, 84, -118, 146, -164)
    _flower(card, 100 + 116j, 1.3)


def second_junk(card):
    _bud(card, "110,230 140,140 150,66")
    _leaves(card, 92 + 206j, 1.32, -24, 50, -84, 104, 152, -160)
    _flower(card, 92 + 206j, 1.18, 25)


CARDS = butterflies, ribbon, first_junk, second_junk
