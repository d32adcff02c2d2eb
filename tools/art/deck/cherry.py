"""March: cherry blossom, and the curtain of the viewing party."""

from ..geometry import Corner, blob, brush, circle, curve, mirrored, points, polar, rosette, spread
from .emblems import bright_seal, curves, poem_ribbon, wash
from .inks import BLACK, BLUSH, CRIMSON, GREY, PAPER, PINK, RED, VIOLET, YELLOW


def _blossom(card, centre, radius, colour):
    petal = [(0.5, 0, "!"), (0.82, 0.1), (1.04, 0.38, "!"), (0.88, 0.5, "!"), (1.04, 0.62, "!"), (0.82, 0.9)]
    with card.at(centre, centre.real * 5 + centre.imag, radius):
        card.paint(rosette(petal, 5), colour, BLACK, 1.4)
        card.paint(rosette([(0.2, 0, "!"), (0.6, 0.5, "!")], 5), RED)
        card.line([curve([polar(0.3, 72 * i), polar(0.5, 72 * i)]) for i in range(5)], BLACK, 1)
        card.paint(circle(0, 0.15), YELLOW, CRIMSON, 0.8)


def _clusters(card, run):
    """Cherry flowers come in bunches, each with a collar of young leaves."""
    centres = points(run)
    for centre in centres:
        for i in range(5):
            with card.at(centre, centre.imag * 3 + 72 * i):
                card.paint(mirrored("0,-12! 10,-28 7,-42 0,-54!"), RED if i == 2 else BLACK, BLACK, 1)
                card.line(curve("0,-24 0,-46"), BLACK if i == 2 else GREY, 1)
    for centre in centres:
        for i, colour in enumerate((PINK, BLUSH, PINK)):
            _blossom(card, centre + polar(20, centre.imag * 3 + 120 * i), 22.5, colour)


def _petals(card, run):
    for centre in points(run):
        with card.at(centre, centre.real * 9):
            card.paint(mirrored("0,8! 5.5,-1 3,-8! 0,-5!"), PINK, BLACK, 1)


def _swag(card):
    """One half of the curtain, gathered up in folds towards the middle."""
    for i, colour in enumerate((RED, PAPER, VIOLET, PINK, RED)):
        drop = 128 - 21 * i
        hem = [Corner(0, drop * 0.42), complex(40, drop * 0.88), Corner(104, drop)]
        card.paint(blob([Corner(0, -4), *hem, Corner(104, -24)]), colour, BLACK)


def _tassel(card):
    cords = curves("0,0 -18,6 -22,19 -8,16 0,0 8,16 22,19 18,6 0,0", "0,0 -2,26 0,56")
    card.line(cords, BLACK, 6.5)
    card.line(cords, YELLOW, 3.5)
    card.paint(mirrored("0,52 7,59! 13,94! 0,97"), YELLOW, BLACK)
    card.line(curves("-3,66 -6,94", "3,66 6,94", "0,66 0,95", "-7,63 7,63"), BLACK, 1)


def curtain(card):
    card.paint(brush("0,110 80,90 200,30", 14, 6), BLACK)
    _clusters(card, "44,48 152,44 98,80 38,126 160,120 100,146")
    wash(card, BLACK, top=200)
    for flip in (False, True):
        with card.at(100 + 186j, flip=flip):
            _swag(card)
    hem = "-6,158 100,180 206,158"
    card.paint(brush(hem, 28, 30, 28), BLACK, YELLOW, 2.4)
    for share in spread(0.14, 0.86, 5):
        with card.at(curve(hem).along(share)[0], scale=10.5):
            card.paint(rosette([(0.5, 0, "!"), (0.9, 0.2), (1, 0.5), (0.9, 0.8)], 5), YELLOW)
            card.paint(circle(0, 0.3), RED)
    with card.at(100 + 198j):
        _tassel(card)
    bright_seal(card, 154 + 273j)


def ribbon(card):
    card.paint(brush("110,330 60,220 40,60", 14, 5), BLACK)
    _clusters(card, "42,58 168,150 34,186 78,268 152,258")
    _petals(card, "166,38 176,74")
    poem_ribbon(card, 106 + 124j, -7)


def first_junk(card):
    card.paint(brush("84,330 108,270 86,210 104,140 130,70", 22, 7), BLACK)
    _clusters(card, "132,68 54,138 144,166 58,236 146,262")
    _petals(card, "36,40 62,66 28,82")


def second_junk(card):
    card.paint(brush("130,330 92,270 108,200 84,130 60,60", 22, 7), BLACK)
    _clusters(card, "62,64 142,128 50,170 142,236")
    _petals(card, "140,34 170,58 30,258 66,290")


CARDS = curtain, ribbon, first_junk, second_junk
