"""April: hanging black clover, and the cuckoo before the crescent moon."""

from ..geometry import blob, brush, curve, points
from .emblems import curves, eye, feathers, frond, plain_ribbon, wing
from .inks import BLACK, ORANGE, RED, YELLOW


def _vine(card, *runs):
    card.paint(brush("0,26 50,14 110,24 200,10", 16, 12, 14, 9), BLACK)
    for run in runs:
        frond(card, run, 27, round(points(run)[-1].imag / 17), BLACK, start=0.08)


def _tendrils(card, *runs):
    card.line(curves(*runs), BLACK, 1.5)


def cuckoo(card):
    card.paint(blob("150,44! 153,78 132,102 100,102! 118,124 150,126 176,102 175,68"), RED, BLACK, 2)
    _vine(card, "34,16 28,80 36,150", "82,16 78,50 82,84")
    with card.at(98 + 220j, 14):
        wing(card, -4 - 6j, -16, 0.82, [BLACK, ORANGE], YELLOW)
        wing(card, -4 + 8j, 186, 0.72, [BLACK, ORANGE], YELLOW, flip=True)
        feathers(card, "30,-2 30,4", "88,-18 92,0 86,16", 4, 12, [BLACK, ORANGE])
        card.paint(blob("-62,-2! -54,-15 -38,-18 -20,-12 12,-11 46,0! 22,13 -8,19 -36,15 -52,8"), YELLOW, BLACK, 2)
        card.paint(blob("-61,-5! -54,-15 -38,-18 -20,-12 12,-11 46,0! 8,-3 -22,-3 -40,-9"), ORANGE, BLACK, 1.2)
        card.line([curve([x + 4j, x + 2 + 8j, x + 1 + 12j]) for x in range(-28, 14, 8)], BLACK, 1.3)
        card.paint(blob("-58,-9! -80,-4! -62,-1! -76,8! -55,6!"), RED, BLACK, 1.3)
        eye(card, -46 - 3j, 4.6)


def ribbon(card):
    _vine(card, "34,16 28,130 42,240", "106,18 98,150 92,284", "166,14 172,120 160,250")
    plain_ribbon(card, 100 + 156j, 9)


def first_junk(card):
    _vine(card, "46,16 32,100 40,196", "104,18 88,150 118,284", "152,14 166,110 158,206")
    _tendrils(card, "40,196 50,232 42,256 28,248 36,238")


def second_junk(card):
    _vine(card, "42,16 44,130 56,250", "108,18 106,90 98,160", "164,14 166,150 140,280")
    _tendrils(card, "98,160 104,200 98,222 88,212 96,204")


CARDS = cuckoo, ribbon, first_junk, second_junk
