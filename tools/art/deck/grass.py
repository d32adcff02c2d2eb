"""August: the dark hill of grass, the full moon and the geese."""

from ..geometry import blob, brush, circle, curve, spread
from .emblems import bright_seal, feathers, wash, wing
from .inks import BLACK, GREY, ORANGE, PAPER, RED, YELLOW


def _hill(card, ridge, lean):
    card.paint(blob(f"{ridge} 210,330! -10,330!"), BLACK)
    for row, depth in enumerate((44j, 82j, 120j, 158j)):
        for share in spread(0.1 + 0.07 * (row % 2), 0.86 + 0.07 * (row % 2), 6):
            with card.at(curve(ridge).along(share)[0] + depth, flip=lean < 0):
                blades = "0,0 3,-17 14,-29", "-2,0 -4,-13 -1,-25", "2,0 8,-10 19,-15"
                card.paint([brush(blade, 1.6, 1.3, 0) for blade in blades], GREY)


def _goose(card, origin, colour):
    with card.at(origin, 10):
        wing(card, -2j, 4, 0.46, [BLACK], colour)
        wing(card, 6j, 166, 0.4, [BLACK], colour, flip=True)
        feathers(card, "18,2 18,4", "42,0 40,11", 3, 7, [BLACK])
        card.paint(blob("-42,-6! -54,0! -41,3!"), ORANGE, BLACK, 1)
        card.paint(blob("-44,-3 -36,-9 -25,-4 -8,-6 10,-5 30,4! 8,13 -12,11 -25,4 -37,4"), colour, BLACK)
        card.paint(circle(-37 - 3j, 1.7), BLACK)


def moon(card):
    wash(card, RED)
    card.paint(circle(100 + 98j, 66), PAPER, BLACK, 2)
    _hill(card, "-10,226! 40,192 110,182 210,222!", 1)
    bright_seal(card, 152 + 270j)


def geese(card):
    _hill(card, "-10,254! 60,222 130,218 210,240!", -1)
    _goose(card, 136 + 60j, YELLOW)
    _goose(card, 66 + 100j, RED)
    _goose(card, 140 + 166j, YELLOW)


def first_junk(card):
    _hill(card, "-10,190! 40,152 110,146 210,204!", 1)


def second_junk(card):
    _hill(card, "-10,216! 70,160 140,146 210,172!", -1)


CARDS = moon, geese, first_junk, second_junk
