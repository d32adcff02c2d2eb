"""February: plum blossom, and the warbler."""

from ..geometry import blob, brush, circle, curve, points, polar, rosette
from .emblems import cloud, curves, cutout, eye, feathers, poem_ribbon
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
        thick, thin = (width * (1 - 0.85 * k / (len(knots) - 1)) for k in (i, i + 1))
        bent = (start + end) / 2 + (end - start) * (0.06j if i % 2 else -0.06j)
        card.paint(brush([start, bent, end], thick, thin * 0.95, thin), BLACK)
        card.paint(circle(start, thick * 0.56), BLACK)
        if thin > 9:
            card.paint(brush([(start + bent) / 2, bent + 1, (end + bent) / 2], 0, 2, 0), GREY)


def _bloom(card, flowers, buds):
    for centre in points(buds):
        card.paint(circle(centre + 2.5j, 5.5), BLACK)
        card.paint(circle(centre, 6), RED, BLACK, 1.4)
        card.line(curve([centre - 3, centre - 2 - 2j, centre - 3j]), PAPER, 1)
    for i, centre in enumerate(points(flowers)):
        blossom(card, centre, (25, 20, 23)[i % 3])


def warbler(card):
    cloud(card, 100 + 28j)
    _bough(card, "190,320 150,250 96,214 44,210 16,168", 26)
    _bough(card, "158,262 176,190 168,130 182,84", 11)
    _bough(card, "130,240 84,268 50,258", 10)
    card.line(curves("92,180 88,208 80,212", "88,208 95,214", "106,180 106,214 99,216"), BROWN, 3)
    feathers(card, "122,160 118,170", "176,186 162,208", 3, 13, [GREEN, BLACK])
    body = blob("42,104! 52,88 72,84 90,100 118,124 138,168! 110,186 76,180 54,154 49,124")
    cutout(card, body, YELLOW, 2)
    card.paint(blob("42,104! 52,88 72,84 90,100 118,124 138,168! 100,152 78,126 64,112"), GREEN, BLACK)
    feathers(card, "98,122 84,142", "146,160 134,174", 4, 12, [BLACK, GREEN])
    feathers(card, "88,114 74,134", "120,134 102,158", 4, 11, [GREEN])
    card.line(curves("59,140 63,147", "66,152 71,158", "77,164 84,169", "66,164 72,170"), ORANGE, 2)
    card.paint(blob("46,98! 22,98! 42,106! 26,114! 48,113!"), RED, BLACK, 1.4)
    eye(card, 61 + 101j, 4.6, RED)
    _bloom(card, "150,258 34,206 88,274 172,122", "16,166 50,256 181,84 180,222 120,296")


def ribbon(card):
    _bough(card, "60,330 84,262 40,190 50,110 28,40", 24)
    _bough(card, "84,266 150,236 170,150 160,70", 14)
    poem_ribbon(card, 106 + 128j, 8)
    _bloom(card, "42,92 166,180 136,264 36,180 64,250", "28,40 160,68 174,108 172,228 48,52")


def first_junk(card):
    _bough(card, "150,330 128,250 70,196 86,116 56,34", 27)
    _bough(card, "124,246 164,180 146,110 164,36", 13)
    _bough(card, "74,200 36,160 26,108", 9)
    _bough(card, "136,282 84,270 48,246", 9)
    _bloom(card, "88,112 156,182 72,258 148,78 52,172", "56,34 164,36 26,108 76,62 132,136 168,262")


def second_junk(card):
    _bough(card, "50,330 76,246 136,200 120,120 156,36", 27)
    _bough(card, "74,250 40,180 62,110 44,34", 13)
    _bough(card, "134,202 170,164 176,108", 9)
    _bough(card, "72,262 126,282 172,262", 9)
    _bloom(card, "128,106 54,78 140,274 44,168 112,212", "156,36 44,34 176,108 174,258 72,124 166,170")


CARDS = warbler, ribbon, first_junk, second_junk
