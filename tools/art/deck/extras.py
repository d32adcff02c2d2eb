"""The cards of no month: the two bonus cards, the dummy and a mission's empty place."""

from ..geometry import brush, circle, curve, mirrored, polar, polygon, rosette, rounded_box
from ..lettering import SANS, text
from .emblems import curves, wash
from .inks import BLACK, BLUE, CREAM, CRIMSON, GREY, ORANGE, PAPER, RED, SKY, YELLOW
from .plum import blossom


def _rays(card, centre, ground, colour):
    wash(card, ground)
    rays = [polygon([centre, centre + polar(260, a), centre + polar(260, a + 11)]) for a in range(0, 360, 24)]
    card.paint(rays, colour)


def _banner(card, words, centre, colour):
    with card.at(centre):
        card.paint(rounded_box(-66, -24, 66, 24, 14), colour, BLACK, 2)
        card.paint(text(words, 0, 37, SANS), PAPER, PAPER, 1)


def _lucky_purse(card, worth, words, colour, shade):
    card.paint(text("보너스", 100 + 38j, 32, SANS), BLACK, BLACK, 1)
    with card.at(100 + 112j):
        card.paint(mirrored("0,4! 22,2! 44,-34! 28,-42 16,-36! 0,-45"), colour, BLACK, 2)
        card.line(curves("-16,-36 -8,-4", "16,-36 8,-4"), shade, 2)
        card.paint(mirrored("0,-2! 24,0! 60,34 75,80 54,120 0,130"), colour, BLACK, 2.4)
        card.line(curves("-18,6 -44,36 -58,70", "18,6 44,36 58,70"), shade, 2)
        cords = curves("-25,0 0,3 25,0", "25,0 48,-16 60,-8 48,2 25,0 54,12 70,30", "-25,0 -52,6 -70,28")
        card.line(cords, BLACK, 7)
        card.line(cords, YELLOW, 4)
        with card.at(70j):
            card.paint(rosette([(47, 0, "!"), (52, 0.5)], 16), YELLOW, BLACK, 2)
            card.paint(circle(0, 42), PAPER, BLACK, 1.2)
            card.paint(text(str(worth), 0, 80, SANS), colour, colour, 4)
    _banner(card, words, 100 + 276j, colour)


def triple_bonus(card):
    _rays(card, 100 + 180j, YELLOW, CREAM)
    _lucky_purse(card, 3, "쓰리피", RED, CRIMSON)


def double_bonus(card):
    _rays(card, 100 + 180j, SKY, PAPER)
    _lucky_purse(card, 2, "쌍피", BLUE, BLACK)


def dummy(card):
    _rays(card, 96 + 170j, PAPER, CREAM)
    with card.at(96 + 172j, 24):
        card.line(curve("0,-70 -2,-92 12,-104"), BLACK, 7)
        card.line(curve("0,-70 -2,-92 12,-104"), CREAM, 3.5)
        card.paint(rounded_box(-16, -76, 16, -50, 4), GREY, BLACK, 2)
        card.paint(circle(0, 62), BLACK)
        card.paint(brush("-50,10 -44,-24 -18,-47", 0, 8, 0), PAPER)
        with card.at(14 - 108j):
            card.paint(rosette([(13, 0, "!"), (30, 0.5, "!")], 9), RED, BLACK, 1.4)
            card.paint(rosette([(7, 0.5, "!"), (17, 1, "!")], 9), YELLOW)
    blossom(card, 102 + 178j, 30)
    _banner(card, "폭탄", 100 + 276j, BLACK)


def placeholder(card):
    wash(card, CREAM)
    card.line(rounded_box(22, 22, 178, 298, 8), ORANGE, 2)
    with card.at(100 + 160j):
        card.paint(rosette([(52, 0, "!"), (66, 0.16), (72, 0.5), (66, 0.84)], 5), PAPER, ORANGE, 3)
    card.paint(text("?", 100 + 160j, 96, SANS), ORANGE, ORANGE, 3)
    for centre in (100 + 54j, 100 + 266j):
        blossom(card, centre, 16, ORANGE, CREAM, ORANGE)


CARDS = triple_bonus, double_bonus, dummy, placeholder
