"""November: paulownia, and the phoenix."""

from ..geometry import blob, brush, circle, curve, heading, mirrored, spread
from .emblems import bright_seal, curves, double_tag, eye, feathers, wash, wing
from .inks import BLACK, BLUE, GREEN, GREY, ORANGE, PAPER, RED, VIOLET, YELLOW


def _leaf(card, stalk, turn, scale):
    with card.at(stalk, turn, scale):
        leaf = mirrored("0,0! 18,-12 42,-4 52,20 54,46! 36,48! 24,72 0,92!")
        card.paint(leaf, BLACK, PAPER, 2)
        veins = ["0,2 0,80"]
        for side in ("", "-"):
            veins += [f"0,6 {side}22,4 {side}40,12", f"0,14 {side}26,22 {side}44,40", f"0,36 {side}14,46 {side}21,60"]
        card.line(curves(*veins), GREY, 1.4)


def _spikes(card, *runs):
    for run in runs:
        card.paint(brush(run, 5, 2.5), BLACK)
        stem = curve(run)
        bells = [(1, 0)] + [(share, turn) for share in spread(0.92, 0.46, 3) for turn in (-58, 58)]
        for share, turn in bells:
            with card.at(stem.along(share)[0], turn, 1.12):
                card.paint(mirrored("0,-4! 4,-10 8,-20! 3,-20! 0,-25!"), VIOLET, BLACK, 1.3)
                card.paint(mirrored("0,0! 4,-10! 0,-8!"), YELLOW, BLACK, 1)


def _plume(card, run, colour):
    """A long tail feather that ends in an eye."""
    card.paint(brush(run, 6, 11, 15, 9), colour, BLACK, 1.4)
    tip, direction = curve(run).along(1)
    with card.at(tip, heading(direction)):
        card.paint(mirrored("0,12 12,0 8,-13 0,-25!"), colour, BLACK, 1.4)
        card.paint(mirrored("0,6 6.5,-1 0,-14!"), PAPER, BLACK, 1)
        card.paint(circle(-1j, 3.4), BLUE)


def phoenix(card):
    _plume(card, "150,190 184,150 172,110 170,84", GREEN)
    _plume(card, "140,180 156,130 140,84 160,38", RED)
    wing(card, 84 + 206j, -34, 0.95, [BLACK, RED], ORANGE, flip=True)
    for crest in ("62,56 74,30 100,20 122,26", "68,58 90,40 112,42 128,56", "56,58 54,36 66,18"):
        card.paint(brush(crest, 7, 13, 9, 0), RED, BLACK, 1.4)
    feathers(card, "90,186 116,176 126,160", "72,246 140,244 186,192", 8, 19, [BLACK, RED])
    feathers(card, "84,160 106,152 116,138", "66,218 122,216 164,174", 7, 18, [GREEN, BLUE])
    feathers(card, "80,132 104,112", "62,186 106,186 144,150", 7, 16, [ORANGE, RED])
    head = (
        "40,72! 54,55 78,53 98,68 110,96 130,126! 114,120! 116,144! 102,130! 96,156! 86,136! "
        "70,154! 75,122 68,102 50,92!"
    )
    card.paint(blob(head), YELLOW, BLACK, 2)
    card.line(curves("92,88 99,102 102,116", "84,102 88,114 88,124"), ORANGE, 2)
    card.paint(blob("52,90! 44,104 48,122! 58,108 62,96!"), RED, BLACK)
    card.paint(blob("44,68! 26,73 16,92! 30,85 42,84! 29,95! 52,93! 53,80"), ORANGE, BLACK, 1.8)
    card.paint(blob("54,76! 64,66 80,67 100,72! 82,80 66,85"), RED, BLACK, 1.2)
    eye(card, 68 + 75j, 6)
    _leaf(card, 44 + 236j, 22, 0.9)
    _leaf(card, 156 + 230j, -22, 0.9)
    _leaf(card, 98 + 242j, 0, 0.9)
    bright_seal(card, 154 + 273j)


def double_junk(card):
    wash(card, RED, top=214)
    _spikes(card, "60,170 46,120 42,74", "100,168 100,100 100,42", "140,170 154,120 158,74")
    _leaf(card, 66 + 158j, 42, 0.8)
    _leaf(card, 134 + 158j, -42, 0.8)
    _leaf(card, 100 + 164j, 0, 1)
    double_tag(card, 152 + 288j)


def first_junk(card):
    _spikes(card, "70,200 52,140 46,96", "100,212 104,120 110,46", "140,200 156,160 162,116")
    _leaf(card, 62 + 190j, 34, 1)
    _leaf(card, 140 + 196j, -34, 1)
    _leaf(card, 100 + 208j, 0, 1.14)


def second_junk(card):
    _spikes(card, "80,180 66,110 62,48", "122,194 138,130 142,78")
    _leaf(card, 74 + 160j, 40, 1.05)
    _leaf(card, 60 + 240j, 20, 0.9)
    _leaf(card, 122 + 190j, -18, 1.28)


CARDS = phoenix, double_junk, first_junk, second_junk
