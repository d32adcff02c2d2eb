"""December: willow in the rain, the man with the umbrella, the swallow and the storm."""

from ..geometry import blob, brush, circle, curve, heading, points, polar, polygon, spread
from .emblems import bright_seal, curves, double_tag, eye, plain_ribbon, stream, wash, wing
from .inks import BLACK, BLUE, CREAM, CRIMSON, GREEN, GREY, ORANGE, PAPER, RED, SKY, YELLOW


def _rain(card):
    drops = [complex(x, y + x * 3 % 50) for x in range(24, 220, 23) for y in range(0, 300, 74)]
    card.line([curve([drop, drop - 11 + 48j]) for drop in drops], SKY, 1.6)


def _willow(card, *runs):
    card.paint(blob("0,0! 200,0! 200,20! 150,30 90,26 40,40 0,36!"), BLACK)
    for run in runs:
        card.paint(brush(run, 12, 7, 1), BLACK)
        root, *_, tip = points(run)
        for i, share in enumerate(spread(0.04, 0.95, round(abs(tip - root) / 9))):
            point, direction = curve(run).along(share)
            with card.at(point, heading(direction), flip=i % 2):
                card.paint(blob("0,0! 10,-13 11,-36! 3,-17"), GREEN if i % 3 else BLACK, BLACK, 1.1)


def _frog(card):
    for leg in ("-8,8 -20,6! -16,18! -25,21", "8,8 18,14! 8,20! 16,25", "-7,-6 -18,-12 -18,-20", "7,-6 17,-10 19,-19"):
        card.line(curve(leg), BLACK, 6)
        card.line(curve(leg), YELLOW, 3.4)
    card.paint(blob("0,-19 9,-10 10,4 0,14 -10,4 -9,-10"), YELLOW, BLACK)
    card.line(curve("0,-8 0,8"), GREEN, 2.4)
    eye(card, -6 - 14j, 3)
    eye(card, 6 - 14j, 3)


def _umbrella(card):
    rim = [complex(x, 10 * (1 - (x / 66) ** 2)) for x in spread(-66, 66, 9)]
    card.line(curve("0,-30 0,84"), BLACK, 3.5)
    card.paint(blob("-66,0! -40,-26 0,-37 40,-26 66,0! 33,8 0,10 -33,8"), GREEN, BLACK, 2)
    card.line([curve([-36j, tip * 0.6 - 21j, tip]) for tip in rim[1:-1]], BLACK, 1.2)
    card.line(curve("0,-43 0,-34"), BLACK, 5)
    card.paint(blob("-28,-31! 0,-37 28,-31! 0,-22"), YELLOW, BLACK, 1.4)


def _man(card):
    for foot in (114 + 276j, 146 + 274j):
        with card.at(foot):
            card.paint(polygon("-14,0 12,0 12,6 9,6 9,16 4,16 4,6 -6,6 -6,16 -11,16 -11,6 -14,6"), ORANGE, BLACK, 1.3)
    card.paint(blob("108,226! 160,226! 164,260 154,274! 138,274! 133,258! 124,276! 106,276! 102,256"), BLUE, BLACK)
    robe = blob("112,146! 136,142! 158,158 170,200 183,244! 164,253 138,249 98,254! 102,204 100,166")
    card.paint(robe, RED, BLACK, 2)
    card.paint(brush("99,251 138,246 164,250 183,242", 6, 6), BLACK)
    card.paint(blob("104,120 122,108 138,120 134,142 118,150 107,143! 105,137! 101,134! 105,128!"), CREAM, BLACK)
    card.paint(blob("103,121! 110,108! 116,94 132,90 141,100 140,114 141,134! 132,135! 127,122!"), BLACK)
    card.line(curves("108,126 113,124 119,126", "109,130 113,131 117,130", "130,126 127,130 130,134"), BLACK, 1.2)
    card.paint([brush("106,138 113,139 118,143", 2.6, 0.5), brush("111,146 109,153 105,160", 7, 0)], BLACK)
    card.line(curve("116,151 122,160! 137,144"), PAPER, 3)
    with card.at(108 + 86j, 12):
        _umbrella(card)
    card.paint(blob("142,160! 150,190 138,226 108,232! 92,206 88,176! 118,178"), RED, BLACK, 2)
    card.paint(brush("89,177 93,206 108,231", 6, 7, 3), PAPER, BLACK, 1.2)
    card.paint(blob("83,166 92,163 98,172 91,179 84,175"), CREAM, BLACK, 1.4)
    for crest in points("120,194 124,216 160,204 164,230"):
        card.paint([circle(crest + polar(3.6, 90 * i), 2.5) for i in range(4)], YELLOW)


def rain_man(card):
    _rain(card)
    stream(card, "-10,226 34,246 56,290 110,326", 52)
    _willow(card, "24,20 22,100 30,180", "62,20 58,40 56,54")
    with card.at(2 + 13j):
        _man(card)
    with card.at(44 + 244j, -14, 0.95):
        _frog(card)
    bright_seal(card, 156 + 45j)


def swallow(card):
    _rain(card)
    _willow(card, "26,20 20,70 28,116", "74,20 70,50 74,84", "126,20 128,44 124,60", "172,20 178,60 174,96")
    with card.at(88 + 198j, 36):
        for streamer in ("30,-2 70,-8 114,-30", "30,2 70,12 116,14"):
            card.paint(brush(streamer, 16, 13, 0), RED, BLACK)
        wing(card, -6 - 6j, -12, 0.95, [BLACK, GREEN], YELLOW)
        wing(card, -6 + 8j, 190, 0.85, [BLACK, GREEN], YELLOW, flip=True)
        card.paint(blob("-60,-2! -52,-15 -36,-17 -20,-12 14,-11 48,0! 22,12 -8,18 -34,15 -52,9"), YELLOW, BLACK, 2)
        card.paint(blob("-60,-2! -52,-15 -36,-17 -20,-12 14,-11 48,0! 6,2 -22,0 -42,3"), BLACK)
        card.paint(blob("-59,1! -42,3 -30,2! -36,15! -52,9"), RED, BLACK, 1.2)
        card.paint(polygon("-57,-7 -77,0 -57,5"), ORANGE, BLACK, 1.3)
        eye(card, -46 - 5j, 4.2)


def ribbon(card):
    _rain(card)
    _willow(card, "28,20 22,130 34,236", "76,20 72,90 74,150", "124,20 130,140 122,270", "170,20 176,110 168,210")
    plain_ribbon(card, 98 + 178j, 20)


def storm(card):
    wash(card, BLACK)
    card.paint(polygon("30,56 170,56 170,262 30,262"), RED, PAPER, 2)
    card.line([curve([complex(x, 58), complex(x, 260)]) for x in spread(53, 147, 5)], CRIMSON, 2)
    card.paint(blob("10,26! 50,36 100,30 150,36 190,26! 178,56! 22,56!"), RED, PAPER, 2)
    card.line([curve([complex(x, 39), complex(x, 54)]) for x in spread(34, 166, 12)], BLACK, 2.5)
    card.paint(polygon("140,62 70,142 100,146 52,250 138,128 108,124 162,62"), YELLOW, BLACK, 2.4)
    for drum in (60 + 98j, 138 + 208j):
        with card.at(drum):
            card.paint(circle(0, 25), BLACK, YELLOW, 2.4)
        for turn in (0, 120, 240):
            with card.at(drum, turn):
                card.paint(blob("-7,-10 0,-18 12,-15 19,-2! 11,-9 6,-8! 0,-3"), PAPER)
    for i, centre in enumerate(spread(18 + 268j, 186 + 268j, 6)):
        with card.at(centre - 8j * (i % 2)):
            card.paint(circle(0, 20), BLACK)
            card.line(curve("-18,4 -12,-13 6,-16 15,-3 7,8 -3,3 1,-5"), GREY, 2)
    double_tag(card, 152 + 288j)


CARDS = rain_man, swallow, ribbon, storm
