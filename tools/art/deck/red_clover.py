"""July: red bush clover, which springs up from the ground, and the boar."""

from ..geometry import blob, brush, points
from .emblems import cloud, curves, eye, frond, plain_ribbon
from .inks import BLACK, BROWN, CREAM, ORANGE, PAPER, PINK, RED, YELLOW


def _sprays(card, *runs):
    for run in runs:
        root, *_, tip = points(run)
        frond(card, run, 27, round(abs(tip - root) / 20), RED, start=0.22)


def _undergrowth(card):
    for run in ("70,324 50,286 18,262", "96,324 92,290 78,262", "116,324 128,290 140,266", "150,324 168,304 188,292"):
        frond(card, run, 26, 4, BLACK)


def boar(card):
    cloud(card, 100 + 16j, flip=True)
    _sprays(card, "90,210 66,130 28,90", "130,210 122,130 84,76", "150,210 168,140 148,74")
    card.paint(blob("0,266! 70,258 140,256 200,262! 200,320! 0,320!"), BLACK)
    for leg in ("84,224 82,246 92,262", "146,216 146,242 138,260"):
        card.paint(brush(leg, 22, 11, 9), BROWN, BLACK, 1.8)
    card.paint(brush("174,184 186,172 182,158", 5, 3, 6, 0), BLACK)
    hide = (
        "17,210! 36,192 52,168 84,148 126,146 162,160 179,190 174,220! 180,240! 178,260! 167,260! "
        "165,244! 148,228! 116,234 86,230! 68,246! 52,262! 43,254! 56,238! 60,226! 42,229 23,227!"
    )
    card.paint(blob(hide), ORANGE, BLACK, 2.2)
    mane = (
        "50,170! 56,152! 64,155! 70,141! 79,147! 88,135! 96,143! 107,133! 113,142! 126,136! 130,145! "
        "144,142! 146,151! 160,152! 174,178! 144,163 108,158 76,163"
    )
    card.paint(blob(mane), BLACK)
    card.paint(blob("88,229! 114,218 146,222! 148,228! 116,234"), CREAM)
    for root in points("92,174 110,170 128,172 146,176 100,190 118,188 136,190 156,194 90,206 110,204 128,206 158,210"):
        card.paint(brush([root, root + 7 + 2j, root + 13 + 8j], 0.5, 2.8, 0), BLACK)
    card.paint(blob("60,184! 64,166 80,158! 80,176 72,187!"), BROWN, BLACK)
    card.line(curves("76,194 77,210 64,224", "26,221 40,220 50,214", "30,202 34,207", "35,197 39,202"), BLACK)
    card.paint(blob("17,209 23,214 25,226 18,225 14,216"), PINK, BLACK)
    card.paint(blob("38,222! 33,211 38,197! 40,210 46,218!"), PAPER, BLACK, 1.3)
    card.paint([blob("167,254! 179,254! 178,263! 166,263!"), blob("48,248! 57,257! 50,265! 40,257!")], BLACK)
    eye(card, 53 + 196j, 4, YELLOW)
    _sprays(card, "150,330 110,298 60,290", "130,330 156,302 186,288")


def ribbon(card):
    _sprays(card, "80,320 36,190 52,44", "120,320 166,200 160,60")
    _undergrowth(card)
    plain_ribbon(card, 100 + 156j, 8)


def first_junk(card):
    _sprays(card, "70,320 36,220 42,110", "92,320 90,160 150,40", "116,320 134,230 178,150")
    _undergrowth(card)


def second_junk(card):
    _sprays(card, "84,320 62,240 24,186", "104,320 96,170 38,60", "126,320 160,180 132,40")
    _undergrowth(card)


CARDS = boar, ribbon, first_junk, second_junk
