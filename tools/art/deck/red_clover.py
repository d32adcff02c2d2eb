"""July: red bush clover, which springs up from the ground, and the boar."""

from ..geometry import blob, brush, points
from .emblems import cloud, curves, cutout, eye, frond, plain_ribbon
from .inks import BLACK, BROWN, CREAM, CRIMSON, ORANGE, PAPER, PINK, RED, YELLOW


def _sprays(card, *runs):
    for run in runs:
        root, *_, tip = points(run)
        frond(card, run, 23, round(abs(tip - root) / 18), [RED], start=0.2, outline=CRIMSON)


def _undergrowth(card):
    for run in ("70,324 50,286 18,262", "96,324 92,290 78,262", "116,324 128,290 140,266", "150,324 168,304 188,292"):
        frond(card, run, 22, 4, [BLACK])


def boar(card):
    cloud(card, 100 + 16j, flip=True)
    _sprays(card, "70,240 50,150 30,86", "110,240 104,150 92,76", "140,240 160,160 164,76")
    for leg in ("84,224 82,246 92,262", "146,216 146,242 138,260"):
        card.paint(brush(leg, 22, 11, 9), BROWN, BLACK, 1.8)
    card.paint(brush("174,184 186,172 182,158", 5, 3, 6, 0), BLACK)
    hide = (
        "17,210! 36,192 52,168 84,148 126,146 162,160 179,190 174,220! 180,240! 178,260! 167,260! "
        "165,244! 148,228! 116,234 86,230! 68,246! 52,262! 43,254! 56,238! 60,226! 42,229 23,227!"
    )
    cutout(card, blob(hide), ORANGE, 2.2)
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
    _sprays(card, "150,330 110,294 56,286", "130,330 156,300 186,284")


def ribbon(card):
    _sprays(card, "70,320 34,200 36,60", "130,320 168,200 162,50", "100,320 98,180 90,40")
    _undergrowth(card)
    card.paint(brush("112,62 100,150 90,246", 58, 66, 58), PAPER)
    plain_ribbon(card, 100 + 156j, 8)


def first_junk(card):
    _sprays(card, "70,320 40,230 34,130", "90,320 84,170 124,40", "120,320 140,220 168,130")
    _undergrowth(card)


def second_junk(card):
    _sprays(card, "80,320 54,250 28,196", "104,320 90,170 44,56", "130,320 154,190 140,46")
    _undergrowth(card)


CARDS = boar, ribbon, first_junk, second_junk
