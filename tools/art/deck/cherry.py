"""March: cherry blossom, and the curtain of the viewing party."""

from ..geometry import Corner, blob, brush, circle, curve, mirrored, points, polar, rosette, spread
from .emblems import bright_seal, curves, poem_ribbon
from .inks import BLACK, BLUE, CRIMSON, GREY, PAPER, PINK, RED, YELLOW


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
        for i, colour in enumerate((PINK, PAPER, PINK)):
            _blossom(card, centre + polar(19, centre.imag * 3 + 120 * i), 20.5, colour)


def _petals(card, run):
    for centre in points(run):
        with card.at(centre, centre.real * 9):
            card.paint(mirrored("0,8! 5.5,-1 3,-8! 0,-5!"), PINK, BLACK, 1)


def curtain(card):
    card.paint(brush("0,110 80,90 200,30", 14, 6), BLACK)
    _clusters(card, "44,48 152,44 98,84 38,128 160,122")

    def pleat(share):
        x, sag = 200 * share, 1 - (2 * share - 1) ** 2
        return [complex(x, 156 + 24 * sag), complex(x - 14 * (1 - 2 * share), 230), complex(x, 274 + 26 * sag)]

    card.paint(blob("0,250! 200,250! 200,320! 0,320!"), BLACK)
    pleats = [pleat(share) for share in spread(0, 1, 10)]
    for i, (left, right) in enumerate(zip(pleats, pleats[1:])):
        edge = [Corner(left[0]), left[1], Corner(left[2]), Corner(right[2]), right[1], Corner(right[0])]
        card.paint(blob(edge), (RED, PAPER)[i % 2], BLACK)
    card.paint(brush("-6,160 100,188 206,160", 30, 34, 30), BLUE, BLACK, 2)
    hem = curve("-6,160 100,188 206,160")
    for share in spread(0.12, 0.88, 6):
        with card.at(hem.along(share)[0], scale=10):
            card.paint(rosette([(0.45, 0, "!"), (1, 0.5)], 4), YELLOW)
    with card.at(62 + 198j):
        cords = curves("0,0 -16,8 -18,20 -6,16 0,0 6,16 18,20 16,8 0,0", "0,0 -3,20 0,40")
        card.line(cords, BLACK, 6)
        card.line(cords, YELLOW, 3)
        card.paint(mirrored("0,36 6,42! 11,70! 0,72"), YELLOW, BLACK)
        card.line(curves("-3,48 -5,70", "3,48 5,70", "-6,45 6,45"), BLACK, 1)
    bright_seal(card, 152 + 270j)


def ribbon(card):
    card.paint(brush("110,330 60,220 40,60", 14, 5), BLACK)
    _clusters(card, "42,58 168,150 34,186 78,268 152,258")
    _petals(card, "166,38 176,74")
    poem_ribbon(card, 106 + 124j, -7)


def first_junk(card):
    card.paint(brush("60,330 90,220 130,70", 16, 5), BLACK)
    _clusters(card, "134,74 54,146 140,176 62,246 146,272")
    _petals(card, "36,40 62,66 28,82")


def second_junk(card):
    card.paint(brush("150,330 110,200 60,60", 16, 5), BLACK)
    _clusters(card, "62,66 140,136 52,184 130,254")
    _petals(card, "140,34 170,58 30,258 66,290")


CARDS = curtain, ribbon, first_junk, second_junk
