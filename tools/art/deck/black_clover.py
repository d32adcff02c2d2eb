"""April: hanging black clover, and the cuckoo before the crescent moon."""

from ..geometry import blob, brush, points
from .emblems import curves, cutout, eye, feathers, frond, plain_ribbon
from .inks import BLACK, ORANGE, RED, YELLOW


def _vine(card, *runs):
    card.paint(brush("0,26 50,14 110,24 200,10", 16, 12, 14, 9), BLACK)
    for run in runs:
        drop = points(run)[-1].imag
        frond(card, run, 25, round(drop / 16), [BLACK], start=0.08)


def _tendrils(card, *runs):
    card.line(curves(*runs), BLACK, 1.5)


def cuckoo(card):
    _vine(card, "34,16 28,70 34,126", "82,16 80,44 84,70", "172,14 176,50 172,84")
    card.paint(blob("150,190! 150,236 110,262 62,250! 84,288 130,298 172,270 178,222"), RED, BLACK, 2)
    feathers(card, "98,166 114,170", "104,86 140,98 150,138", 6, 15, [BLACK, ORANGE])
    feathers(card, "126,178 126,186", "186,160 186,190", 4, 12, [BLACK, ORANGE])
    feathers(card, "92,192 108,192", "52,262 90,258 120,226", 6, 15, [BLACK, ORANGE])
    body = blob("34,184! 42,168 60,164 80,170 110,168 142,176! 124,194 90,205 60,200 46,194")
    cutout(card, body, YELLOW, 2)
    feathers(card, "88,174 112,174", "96,124 118,126 130,150", 5, 13, [YELLOW])
    feathers(card, "84,190 108,188", "68,230 90,230 112,212", 5, 13, [YELLOW])
    card.paint(blob("80,180 98,172 118,180 98,194"), YELLOW)
    card.line(curves("66,184 68,190", "74,182 76,189", "84,180 86,187", "94,179 96,186"), BLACK, 1.3)
    card.paint(blob("38,176! 15,182! 34,185! 20,195! 42,191!"), RED, BLACK, 1.3)
    eye(card, 51 + 178j, 4.4, RED)


def ribbon(card):
    _vine(card, "34,16 28,130 42,240", "98,18 104,150 96,284", "166,14 172,120 160,250")
    plain_ribbon(card, 100 + 150j, 14)


def first_junk(card):
    _vine(card, "40,16 30,100 40,196", "90,18 88,150 108,282", "156,14 160,110 156,216")
    _tendrils(card, "48,216 58,244 46,262 34,250 44,242")


def second_junk(card):
    _vine(card, "42,16 44,130 56,250", "108,18 106,90 98,160", "164,14 166,150 140,280")
    _tendrils(card, "98,176 106,204 98,222 88,212 96,204")


CARDS = cuckoo, ribbon, first_junk, second_junk
