"""November: paulownia, and the phoenix."""

from ..geometry import blob, brush, circle, curve, mirrored, spread
from .emblems import bright_seal, curves, double_tag, eye, feathers, wash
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
        bells = [(1, 0)] + [(share, turn) for share in spread(0.9, 0.42, 3) for turn in (-58, 58)]
        for share, turn in bells:
            with card.at(stem.along(share)[0], turn):
                card.paint(mirrored("0,-4! 4,-10 8,-20! 3,-20! 0,-25!"), VIOLET, BLACK, 1.3)
                card.paint(mirrored("0,0! 4,-10! 0,-8!"), YELLOW, BLACK, 1)


def phoenix(card):
    plumes = [
        ("150,150 182,100 172,50 150,16", BLUE),
        ("140,150 160,100 146,54 116,18", YELLOW),
        ("160,170 192,140 196,90", GREEN),
    ]
    for run, colour in plumes:
        card.paint(brush(run, 12, 16, 24, 0), colour, BLACK)
        card.paint(circle(curve(run).along(0.68)[0], 5.5), RED, BLACK, 1.2)
    feathers(card, "90,160 120,190", "14,160 22,200 56,228", 6, 19, [RED, BLACK])
    feathers(card, "70,72 86,76", "50,26 84,22 118,52", 5, 15, [RED])
    feathers(card, "112,150 128,150 140,160", "110,226 160,218 188,176", 7, 19, [BLACK, RED])
    feathers(card, "80,132 104,116 116,110", "66,200 118,204 164,160", 7, 19, [GREEN, BLUE])
    feathers(card, "74,112 104,92", "62,168 106,172 144,134", 7, 17, [ORANGE, RED])
    head = "46,80! 62,62 88,60 108,76 118,102 128,126! 114,120! 112,138! 100,126! 92,144! 84,128! 70,140! 70,116 54,100!"
    card.paint(blob(head), YELLOW, BLACK, 2)
    card.paint(blob("56,98! 48,116 54,128 64,118 66,102!"), RED, BLACK)
    card.paint(blob("50,76! 30,80 17,98! 34,92 46,92! 30,103! 56,101! 58,88"), ORANGE, BLACK, 1.8)
    card.paint(blob("60,82! 72,72 88,76 102,90! 84,91 70,92"), RED, BLACK, 1.2)
    eye(card, 75 + 82j, 6.5)
    _leaf(card, 44 + 232j, 22, 0.9)
    _leaf(card, 156 + 226j, -22, 0.9)
    _leaf(card, 98 + 238j, 0, 0.9)
    bright_seal(card, 152 + 272j)


def double_junk(card):
    wash(card, RED, top=214)
    _spikes(card, "60,170 46,120 42,74", "100,160 100,100 100,42", "140,170 154,120 158,74")
    _leaf(card, 66 + 158j, 42, 0.8)
    _leaf(card, 134 + 158j, -42, 0.8)
    _leaf(card, 100 + 164j, 0, 1)
    double_tag(card, 152 + 288j)


def first_junk(card):
    _spikes(card, "70,200 52,140 46,96", "104,190 106,120 110,46", "140,200 156,160 162,116")
    _leaf(card, 62 + 190j, 34, 1)
    _leaf(card, 140 + 196j, -34, 1)
    _leaf(card, 100 + 208j, 0, 1.14)


def second_junk(card):
    _spikes(card, "80,180 66,110 62,48", "124,190 138,130 142,78")
    _leaf(card, 74 + 160j, 40, 1.05)
    _leaf(card, 60 + 240j, 20, 0.9)
    _leaf(card, 122 + 190j, -18, 1.28)


CARDS = phoenix, double_junk, first_junk, second_junk
