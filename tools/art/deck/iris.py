"""May: iris, and the plank bridge."""

from ..geometry import blob, brush, curve, mirrored, points, polygon, spread
from .emblems import cloud, curves, plain_ribbon, stream
from .inks import BLACK, BLUE, GREEN, GREY, PAPER, RED, SKY, VIOLET, YELLOW


def _blades(card, *runs):
    for run in runs:
        card.paint(brush(run, 13, 18, 15, 0), BLACK, PAPER, 1)
        card.paint(brush(run, 0, 1.4, 0.8, 0, 0), GREY)


def _flower(card, stalk, scale=1):
    card.paint(brush(stalk, 6, 4), GREEN, BLACK, 1.2)
    with card.at(points(stalk)[-1], scale=scale):
        for flip in (False, True):
            with card.at(0, flip=flip):
                card.paint(blob("0,0! 7,-20 22,-32! 23,-14"), VIOLET, BLACK)
                card.paint(blob("0,0! 16,-9 35,-3 43,16 36,33! 23,22 14,9"), BLUE, BLACK)
                card.paint(brush("4,0 20,1 31,14", 1, 6, 0), YELLOW)
        card.paint(mirrored("0,2! 10,-18 7,-34 0,-45!"), VIOLET, BLACK)
        card.line(curve("0,-6 0,-32"), SKY, 1.4)
        card.paint(mirrored("0,-3! 12,10 16,28 0,46!"), BLUE, BLACK)
        card.line(curves("-3,12 -9,24 -8,31", "3,12 9,24 8,31"), SKY, 1)
        card.paint(mirrored("0,0! 4,12 0,31!"), YELLOW)


def _bud(card, stalk):
    card.paint(brush(stalk, 5, 4), GREEN, BLACK, 1.2)
    with card.at(points(stalk)[-1]):
        card.paint(mirrored("0,4! 8,-12 0,-38!"), VIOLET, BLACK)
        card.paint(blob("0,8! -8,-6 -7,-18! 0,-4! 8,-14! 6,0"), GREEN, BLACK, 1.2)


def _plank(card, start, end, across):
    for foot in (start + across + 0.12 * (end - start), end + across - 0.2 * (end - start)):
        card.paint(brush([foot, foot + 36j], 10, 10), RED, BLACK)
    front = [start + across, end + across]
    card.paint(polygon(front + [p + 9j for p in reversed(front)]), RED, BLACK)
    card.paint(polygon([start, end, end + across, start + across]), YELLOW, BLACK, 2)
    card.line([curve([p, p + across]) for p in spread(start, end, 8)[1:-1]], BLACK, 1.2)


def bridge(card):
    cloud(card, 100 + 24j, flip=True)
    stream(card, "-10,258 60,272 130,266 210,272", 130)
    _blades(card, "50,240 34,170 14,116", "70,240 88,150 104,74", "110,230 108,180 96,130", "150,220 172,150 186,70")
    _flower(card, "130,230 140,170 140,112", 0.92)
    _flower(card, "60,240 56,180 56,126", 0.85)
    _plank(card, 70 + 196j, 206 + 168j, 12 + 32j)
    _plank(card, -4 + 196j, 150 + 236j, -22 + 32j)


def ribbon(card):
    _blades(card, "70,320 34,220 16,130", "120,320 164,230 186,150", "60,320 46,180 50,120", "100,320 112,200 100,100")
    _flower(card, "60,320 50,200 52,66", 0.88)
    _blades(card, "90,320 64,260 20,226", "130,320 150,280 188,252", "110,320 130,250 128,190")
    _bud(card, "150,320 170,190 170,84")
    plain_ribbon(card, 108 + 186j, 12)


def first_junk(card):
    _blades(card, "70,320 40,190 26,60", "120,320 160,210 184,110", "84,320 70,200 56,120", "110,320 134,220 136,150")
    _flower(card, "100,320 106,200 116,80", 1.25)
    _bud(card, "64,320 44,240 30,180")
    _blades(card, "90,320 64,264 14,236", "130,320 152,262 190,226", "100,320 98,240 82,176")


def second_junk(card):
    _blades(card, "120,320 150,180 156,30", "60,320 30,230 14,150")
    _blades(card, "100,320 112,200 122,100", "140,320 172,260 190,216")
    _flower(card, "80,320 68,200 66,84", 1.15)
    _flower(card, "124,320 136,250 142,184", 0.92)
    _blades(card, "84,320 60,240 52,160", "100,320 96,260 82,200", "120,320 146,284 186,268")


CARDS = bridge, ribbon, first_junk, second_junk
