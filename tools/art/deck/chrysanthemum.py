"""September: chrysanthemum, and the wine cup."""

from ..geometry import brush, circle, curve, mirrored, polar, rosette
from ..lettering import HANJA, text
from .emblems import blue_ribbon, cloud, curves, cutout, stream
from .inks import BLACK, CRIMSON, GREY, ORANGE, PAPER, RED, YELLOW


def _flower(card, centre, radius, outer=YELLOW, inner=ORANGE):
    petal = [(0.82, 0, "!"), (0.96, 0.18), (1, 0.5), (0.96, 0.82)]
    for size, count, colour in ((1, 18, outer), (0.66, 14, inner)):
        with card.at(centre, centre.real, radius * size, squash=0.92):
            card.paint(rosette(petal, count), colour, BLACK, 1.5)
            card.line([curve([0, polar(0.82, i * 360 / count)]) for i in range(count)], BLACK, 1)
    card.paint(circle(centre, radius * 0.22), RED if outer == YELLOW else YELLOW, BLACK, 1.4)


def _stem(card, run, *shares):
    """A stem with a lobed leaf at each share of the way, on alternate sides."""
    card.paint(brush(run, 7, 4), BLACK)
    leaf = mirrored("0,0! 5,-10! 19,-12 22,-22 12,-25! 21,-34 18,-42 8,-39! 8,-50 0,-57!")
    for i, share in enumerate(shares):
        with card.at(curve(run).along(share)[0], 58 if i % 2 else -58):
            card.paint(leaf, BLACK, PAPER, 1)
            card.line(curves("0,-6 0,-48", "-14,-19 0,-13! 14,-19", "-13,-36 0,-25! 13,-36"), GREY, 1)


def cup(card):
    cloud(card, 100 + 14j)
    stream(card, "-10,252 50,280 130,288 210,266", 56)
    _stem(card, "150,240 136,160 132,90", 0.25, 0.35)
    _stem(card, "70,220 62,170 54,120", 0.3)
    _flower(card, 136 + 98j, 42)
    _flower(card, 52 + 112j, 33, RED, ORANGE)
    with card.at(98 + 214j, -12):
        cutout(card, mirrored("0,30! 24,30! 28,58! 0,63"), BLACK)
        cutout(card, mirrored("0,-34 48,-26 72,0 50,34 0,49"), CRIMSON, 2)
        with card.at(-2j, squash=0.52):
            card.paint(circle(0, 72), YELLOW, BLACK, 2)
            card.paint(circle(0, 64), RED, BLACK, 1.2)
        with card.at(-2j, squash=0.8):
            card.paint(text("壽", 0, 68, HANJA), YELLOW, YELLOW, 0.6)


def ribbon(card):
    _stem(card, "70,320 46,200 50,70", 0.22, 0.3, 0.6)
    _stem(card, "120,330 140,290 146,250", 0.2, 0.3)
    _flower(card, 50 + 62j, 36)
    blue_ribbon(card, 122 + 128j, -8)
    _flower(card, 142 + 258j, 38)
    _flower(card, 52 + 196j, 28, RED, ORANGE)


def first_junk(card):
    _stem(card, "110,330 124,200 122,80", 0.08, 0.14, 0.34, 0.42, 0.66, 0.6)
    _stem(card, "96,330 66,260 56,180", 0.35)
    _flower(card, 120 + 78j, 52)
    _flower(card, 56 + 184j, 38, RED, ORANGE)


def second_junk(card):
    _stem(card, "90,330 68,200 72,70", 0.1, 0.16, 0.32, 0.68, 0.56)
    _stem(card, "110,330 136,250 142,170", 0.1, 0.22)
    _flower(card, 70 + 70j, 45)
    _flower(card, 140 + 168j, 42)
    _flower(card, 92 + 246j, 27, RED, ORANGE)


CARDS = cup, ribbon, first_junk, second_junk
