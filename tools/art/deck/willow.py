"""December: willow in the rain, the man with the umbrella, the swallow and the storm."""

from ..geometry import blob, brush, circle, curve, heading, points, polar, polygon, spread
from .emblems import bright_seal, curves, cutout, double_tag, eye, feathers, plain_ribbon, stream, wash
from .inks import BLACK, BLUE, CREAM, CRIMSON, GREEN, GREY, ORANGE, PAPER, RED, SKY, YELLOW


def _rain(card, colour=SKY):
    drops = [complex(x, y + x * 3 % 50) for x in range(24, 220, 23) for y in range(0, 300, 74)]
    card.line([curve([drop, drop - 11 + 48j]) for drop in drops], colour, 1.2)


def _willow(card, *runs):
    card.paint(blob("0,0! 200,0! 200,20! 150,30 90,26 40,40 0,36!"), BLACK)
    for run in runs:
        card.paint(brush(run, 12, 7, 1), BLACK)
        root, *_, tip = points(run)
        for i, share in enumerate(spread(0.04, 0.95, round(abs(tip - root) / 9))):
            point, direction = curve(run).along(share)
            with card.at(point, heading(direction), flip=i % 2):
                card.paint(blob("0,0! 10,-13 11,-36! 3,-17"), GREEN if i % 5 == 3 else BLACK, BLACK, 0.8)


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
    card.line(curve("0,-44 0,84"), BLACK, 3.5)
    cutout(card, blob("-66,0! -40,-26 0,-37 40,-26 66,0! 33,8 0,10 -33,8"), GREEN, 2)
    card.line([curve([-36j, tip * 0.6 - 21j, tip]) for tip in rim[1:-1]], BLACK, 1.2)
    card.paint(blob("-28,-31! 0,-37 28,-31! 0,-22"), YELLOW, BLACK, 1.4)


def rain_man(card):
    _rain(card)
    stream(card, "-10,226 40,250 70,290 150,316", 46)
    _willow(card, "24,20 20,90 26,170", "58,20 54,44 52,62")
    for foot in (116 + 276j, 146 + 274j):
        with card.at(foot):
            card.paint(polygon("-14,0 10,0 10,16 5,16 5,6 -7,6 -7,16 -12,16"), BLACK)
    cutout(card, blob("108,226! 160,226! 164,260 154,276! 138,275! 133,258! 126,277! 106,277! 102,256"), BLUE)
    robe = blob("112,146! 138,142! 160,160 172,200 184,246! 146,252 98,246! 100,200 100,166")
    cutout(card, robe, RED, 2)
    card.paint(blob("104,120 122,108 138,120 134,142 118,150 107,142! 102,134! 105,130!"), CREAM, BLACK)
    card.paint(blob("104,119! 110,98 134,92 146,106 142,134! 132,132! 128,120!"), BLACK)
    card.line(curves("109,125 117,125", "110,129 115,130", "109,141 115,141"), BLACK, 1.4)
    card.paint(blob("110,147! 110,162! 119,149!"), BLACK)
    card.line(curve("116,152 124,158! 138,144"), PAPER, 3)
    with card.at(112 + 86j, 16):
        _umbrella(card)
    sleeve = blob("144,160! 150,190 138,226 108,232! 92,206 88,176! 118,178")
    card.paint(sleeve, RED, BLACK, 2)
    card.paint(brush("89,177 93,206 108,231", 6, 7, 3), PAPER, BLACK, 1.2)
    card.paint(blob("82,166 92,163 97,172 90,179 83,175"), CREAM, BLACK, 1.4)
    for crest in points("122,196 124,216 160,204 164,232 139,240"):
        card.paint([circle(crest + polar(3.6, 90 * i), 2.5) for i in range(4)], YELLOW)
    with card.at(46 + 244j, -14, 0.95):
        _frog(card)
    bright_seal(card, 158 + 42j)


def swallow(card):
    _rain(card)
    _willow(card, "26,20 20,80 28,140", "74,20 70,50 74,84", "126,20 128,44 124,60", "172,20 178,70 172,120")
    for streamer in ("118,220 150,250 186,262", "114,222 132,266 160,302"):
        card.paint(brush(streamer, 16, 13, 0), RED, BLACK)
    feathers(card, "86,180 104,198", "150,110 164,150 142,190", 7, 15, [BLACK, GREEN])
    feathers(card, "74,194 96,212", "22,268 64,274 96,250", 7, 15, [BLACK, GREEN])
    cutout(card, blob("40,158! 56,148 74,156 88,176 114,200 130,234! 94,220 62,198 47,176"), YELLOW, 2)
    feathers(card, "84,182 102,200", "118,140 128,162 124,186", 5, 13, [YELLOW])
    feathers(card, "74,192 94,208", "48,232 70,240 90,234", 5, 13, [YELLOW])
    card.paint(blob("40,158! 56,148 74,156 88,176 108,200 118,222! 92,204 70,180 60,166"), BLACK)
    card.paint(blob("42,162! 56,168 60,188! 48,177"), RED, BLACK, 1.2)
    card.paint(polygon("45,153 24,150 42,165"), ORANGE, BLACK, 1.3)
    eye(card, 56 + 159j, 4)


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
