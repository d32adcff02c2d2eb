"""October: maple, and the deer that looks back."""

from ..geometry import blob, brush, circle, curve, mirrored, points
from .emblems import blue_ribbon, curves
from .inks import BLACK, BROWN, CREAM, ORANGE, PAPER, PINK, RED, YELLOW


def _leaves(card, run, scale=1):
    shape = mirrored("0,-35! 7,-22 7,-12! 17,-20 28,-22! 23,-10 15,-3! 24,1 32,8! 20,12 11,10! 15,21! 0,12!")
    veins = [curve([2j, tip]) for tip in points("0,-26 21,-17 -21,-17 23,6 -23,6 0,12")]
    for i, centre in enumerate(points(run)):
        colour = (RED, YELLOW, RED, BLACK, ORANGE, RED)[i % 6]
        with card.at(centre, 130 + (centre.real * 7 + centre.imag * 3) % 100, scale * (1.08 - 0.08 * (i % 3))):
            card.paint(shape, colour, BLACK, 1.4)
            card.line(veins, ORANGE if colour == BLACK else BLACK, 1)


def _branches(card, *runs):
    for i, run in enumerate(runs):
        card.paint(brush(run, 7 if i else 14, 2), BLACK)


def deer(card):
    _branches(card, "200,20 150,40 120,30", "190,30 176,90 172,130")
    _leaves(card, "166,40 170,94 124,38 134,84 162,138", 0.85)
    card.paint(blob("0,292! 70,284 200,294! 200,320! 0,320!"), BLACK)
    for leg in ("82,220 86,256 88,290", "142,216 144,248! 134,290"):
        card.paint(brush(leg, 18, 7, 5), BROWN, BLACK)
    card.paint(blob("160,186! 174,174 182,178! 170,198!"), PAPER, BLACK)
    tines = "4,0 16,-24 22,-48 14,-72", "13,-18 26,-24 33,-38", "21,-42 32,-52 34,-66", "17,-30 8,-42 7,-52"
    for flip in (False, True):
        with card.at(66 + 100j, -8, flip=flip):
            for tine in tines:
                card.paint(brush(tine, 6, 4.5, 1), BLACK)
    hide = (
        "52,106 68,96 86,104 110,120! 108,130! 84,134! 82,154 94,176 128,178 158,180 172,202 166,232 "
        "172,254! 166,292! 160,292! 161,258! 142,232! 110,236 78,232! 68,260! 64,292! 58,292! 58,258! "
        "56,228 43,198 47,160 51,130"
    )
    card.paint(blob(hide), ORANGE, BLACK, 2)
    card.paint(blob("84,134! 82,154 84,164! 72,150 70,130! 90,128 108,128!"), CREAM)
    card.paint(blob("80,230! 110,224 140,228! 110,235"), CREAM)
    card.paint(brush("92,178 128,182 162,186", 1, 8, 2), BROWN)
    card.paint(blob("56,112! 38,108 26,92! 46,93 60,104!"), ORANGE, BLACK)
    card.paint(brush("53,106 34,97", 0, 5, 0), PINK)
    spots = points("76,190 94,194 112,194 130,196 148,196 84,208 103,209 121,211 158,210 64,204")
    card.paint([circle(spot, 3.2) for spot in spots], PAPER)
    card.line(curves("142,232 136,218 139,206", "78,232 77,220", "106,128 94,126"), BLACK, 1.3)
    card.paint(circle(108 + 122j, 3.8), BLACK)
    card.paint(blob("71,111! 78,108 84,115! 76,116"), BLACK)
    card.paint(circle(77 + 111j, 1.1), PAPER)
    _leaves(card, "112,288", 0.66)


def ribbon(card):
    _branches(card, "0,30 40,130 50,260", "200,170 150,250 100,290")
    _leaves(card, "40,44 36,112 166,206 44,178 152,276 166,44 50,240 98,272")
    blue_ribbon(card, 110 + 132j, 7)


def first_junk(card):
    _branches(card, "200,40 120,110 80,200 90,290", "130,100 80,70 40,60", "96,160 140,200 160,260")
    _leaves(card, "148,50 46,130 58,56 154,124 100,104 48,210 150,204 98,176 152,270 92,266", 1.1)


def second_junk(card):
    _branches(card, "0,50 80,110 120,190 120,290", "60,94 110,60 160,56", "100,150 60,200 44,250")
    _leaves(card, "52,62 148,54 112,110 48,146 154,146 50,228 104,196 156,226 112,274", 1.14)


CARDS = deer, ribbon, first_junk, second_junk
