"""February: plum blossom, and the warbler."""

from ..geometry import blob, brush, circle, curve, points, polar, polygon, rosette, spread
from .emblems import cloud, curves, eye, feathers, poem_ribbon
from .inks import BLACK, BROWN, GREEN, GREY, ORANGE, PAPER, RED, YELLOW


def blossom(card, centre, radius, colour=RED, heart=YELLOW, outline=BLACK):
    with card.at(centre, centre.real * 7, radius):
        card.paint(rosette([(0.6, 0, "!"), (0.9, 0.16), (1, 0.5), (0.9, 0.84)], 5), colour, outline)
        tips = [polar(0.56, 36 * i + 18) for i in range(10)]
        card.line([curve([0, tip]) for tip in tips], heart, 1.1)
        card.paint([circle(tip, 0.065) for tip in tips], heart)
        card.paint(circle(0, 0.2), heart, outline, 1)


def _bough(card, run, width):
    """Plum wood grows in straight lengths between knuckles."""
    knots = points(run)
    for i, (start, end) in enumerate(zip(knots, knots[1:])):
        thick, thin = (width * (1 - 0.78 * k / (len(knots) - 1)) for k in (i, i + 1))
        bent = (start + end) / 2 + (end - start) * (0.06j if i % 2 else -0.06j)
        card.paint(brush([start, bent, end], thick, thin * 0.95, thin), BLACK)
        card.paint(circle(start, thick * 0.56), BLACK)
        if thin > 9:
            card.paint(brush([(start + bent) / 2, bent + 1, (end + bent) / 2], 0, 2, 0), GREY)


def _tree(card, boughs, flowers, buds):
    """Boughs, given with their widths, and a twig from the nearest of them to every bud."""
    for run, width in boughs.items():
        _bough(card, run, width)
    wood = [polygon(run).segments[:-1] for run in boughs]
    forks = [p for bough in wood for a, _, _, d in bough for p in spread(a, d, 3)]
    for bud in points(buds):
        if min(abs(p - bud) for p in forks) > 9:
            fork = min(forks, key=lambda p: abs(p - bud - 22j))
            card.paint(brush([fork, bud], 5, 3), BLACK)
        card.paint(circle(bud + 2.5j, 6), BLACK)
        card.paint(circle(bud, 6.8), RED, BLACK, 1.4)
        card.line(curve([bud - 3.5, bud - 2.5 - 2.5j, bud - 3.5j]), PAPER, 1)
    for i, centre in enumerate(points(flowers)):
        blossom(card, centre, (28, 22, 25)[i % 3])


def warbler(card):
    cloud(card, 100 + 24j)
    boughs = {
        "190,320 150,250 96,218 44,212 18,172": 30,
        "158,262 176,190 168,130 178,84": 14,
        "130,240 90,268 50,258": 13,
    }
    _tree(card, boughs, "152,262 34,214 88,276 166,116", "19,168 48,256 178,78 136,84")
    card.line(curves("88,176 86,207 78,211", "86,207 93,212", "104,176 104,211 97,214"), BROWN, 3)
    feathers(card, "122,160 118,170", "176,186 162,208", 3, 13, [GREEN, BLACK])
    card.paint(blob("42,104! 52,88 72,84 90,100 118,124 138,168! 110,186 76,180 54,154 49,124"), YELLOW, BLACK, 2)
    card.paint(blob("42,104! 52,88 72,84 90,100 118,124 138,168! 100,152 78,126 64,112"), GREEN, BLACK)
    feathers(card, "98,122 84,142", "146,160 134,174", 4, 12, [BLACK, GREEN])
    feathers(card, "88,114 74,134", "120,134 102,158", 4, 11, [GREEN])
    card.line(curves("59,140 63,147", "66,152 71,158", "77,164 84,169", "66,164 72,170"), ORANGE, 2)
    card.paint(blob("46,98! 22,98! 42,106! 26,114! 48,113!"), RED, BLACK, 1.4)
    eye(card, 61 + 101j, 5)


def ribbon(card):
    boughs = {"66,330 84,262 40,190 50,110 30,40": 32, "84,266 150,236 170,150 166,70": 19}
    _tree(card, boughs, "42,94 164,186 138,266 38,184 70,250", "30,38 166,66 176,112 178,232 58,44")
    poem_ribbon(card, 108 + 122j, 6)


def first_junk(card):
    boughs = {
        "150,330 128,250 70,196 86,116 56,34": 38,
        "124,246 164,180 146,110 164,36": 18,
        "74,200 36,160 26,100": 13,
        "136,282 84,270 44,240": 13,
    }
    _tree(card, boughs, "86,106 158,184 74,256 150,78 46,170", "56,32 164,32 26,96 98,46 124,142 174,250 30,228")


def second_junk(card):
    boughs = {
        "60,330 76,246 136,200 120,120 156,36": 38,
        "74,250 40,180 62,110 44,34": 18,
        "134,202 170,164 176,108": 13,
        "72,262 126,282 172,256": 13,
    }
    _tree(card, boughs, "128,100 52,80 138,272 42,168 112,200", "156,32 44,30 176,104 176,246 86,128 110,46")


CARDS = warbler, ribbon, first_junk, second_junk
