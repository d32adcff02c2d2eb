"""Each edition's title picture, after the folding screens that show five peaks above the sea."""

import random
from dataclasses import dataclass
from typing import Callable

from ..geometry import Corner, blob, brush, circle, curve, mirrored, polar, rosette, rounded_box, spread
from .brands import cloud
from .finish import GOLD, IVORY, Sprite, sparkle

SHORE = 1960
BARK = "#1c0c08"


def _blossom(petal, heart):
    def draw(sprite):
        flower = rosette([(17, 0, "!"), (33, 0.14), (40, 0.5), (33, 0.86)], 5)
        sprite.paint(flower, sprite.outward((heart, petal, petal)), heart, 1.6)
        sprite.line([curve([polar(3, a), polar(16, a)]) for a in range(0, 360, 45)], GOLD[0], 1.6)
        sprite.paint([circle(polar(18, a), 2.6) for a in range(0, 360, 45)], GOLD[2])

    return draw


def _needles(sprite):
    fan = blob(
        [
            Corner(0, 16),
            *(Corner(16j + polar(52, a)) if abs(a) == 84 else 16j + polar(52, a) for a in range(-84, 85, 28)),
        ]
    )
    sprite.paint(fan, sprite.downward(("#58b576", "#145535")), "#062417", 2)
    sprite.line([curve([14j, 16j + polar(47, a)]) for a in range(-72, 73, 18)], "#d8e89a", 1.3)


def _maple_leaf(sprite):
    lobes = (-118, 26), (-78, 37), (-39, 44), (0, 48), (39, 44), (78, 37), (118, 26)
    outline = [
        Corner(p)
        for a, r in lobes
        for p in (polar(17, a - 20), polar(r * 0.66, a - 13), polar(r, a), polar(r * 0.66, a + 13))
    ]
    sprite.paint(blob([*outline, Corner(0, 9)]), sprite.outward(("#ffd257", "#f2701d", "#c8281a")), "#6d1408", 1.6)
    sprite.line([curve([0j, polar(r * 0.75, a)]) for a, r in (*lobes, (180, 34))], "#8a2408", 1.2)


def _willow_leaf(sprite):
    sprite.paint(mirrored("0,-44! 10,-14 9,14 0,44!"), sprite.downward(("#d4ee8e", "#4fae5c")), "#12452c", 1.6)
    sprite.line(curve([-34j, 34j]), "#2c7a45", 1.2)


@dataclass(frozen=True)
class Title:
    # From the zenith to the horizon.
    sky: tuple
    # From the summit to the foot.
    rock: tuple
    sea: str
    leaf: Callable
    hangs: bool = False


TITLES = {
    "Alder": Title(
        ("#1a0b2e", "#351447", "#7d2a62", "#e0728c", "#ffd9b8"),
        ("#7b4a9a", "#2a1445"),
        "#2b1650",
        _blossom("#ffb3cb", "#d6457f"),
    ),
    "Birch": Title(
        ("#060a22", "#0f1740", "#27306e", "#8a4f7d", "#ffbd80"),
        ("#2f8a78", "#0b2c3c"),
        "#13265c",
        _blossom("#fff0f0", "#ee7f95"),
    ),
    "Cedar": Title(
        ("#03141c", "#072c38", "#13565e", "#58a08a", "#f8e9a8"), ("#2f7fa6", "#0a2540"), "#0b3a48", _needles
    ),
    "Maple": Title(
        ("#190812", "#3a0f20", "#84261f", "#e06c2a", "#ffdd8a"), ("#8a4636", "#2c0f18"), "#3a1428", _maple_leaf
    ),
    "Willow": Title(
        ("#06122e", "#0e2858", "#1f5596", "#5fa6cf", "#e6f7e2"),
        ("#3a9a6e", "#0b3238"),
        "#10386a",
        _willow_leaf,
        hangs=True,
    ),
}


def _stars(sprite, chance):
    for _ in range(110):
        place = complex(chance.uniform(0, 1080), chance.uniform(0, 1500))
        with sprite.veil(round(chance.uniform(0.25, 0.8), 1)):
            sprite.paint(circle(place, chance.uniform(1.2, 3)), IVORY)
    for place, size in ((90 + 1050j, 13), (985 + 1190j, 11), (230 + 640j, 12), (880 + 560j, 15), (560 + 420j, 10)):
        sparkle(sprite, place, size)


def _peak(sprite, title, foot, size, flip=False):
    """Crags within crags, each edged with gold."""
    crag = "-300,60! -262,-50 -214,-96! -192,-176 -140,-214! -118,-300 -66,-336! -40,-398 8,-420 52,-384 70,-322!"
    crag += " 122,-280 138,-200! 196,-160 216,-84! 268,-40 300,60!"
    for step, share in enumerate((1, 0.74, 0.48)):
        with sprite.at(foot + (-1) ** step * 14 * step, scale=size * share, flip=flip != (step == 1)):
            sprite.paint(blob(crag), sprite.downward(title.rock), GOLD[2], 4 - step)


def _sea(sprite, title):
    for row, y in enumerate(range(SHORE + 70, 2640, 52)):
        crests = [complex(x + row % 2 * 90, y) for x in range(0, 1081, 180)]
        sprite.paint([circle(crest, 100) for crest in crests], title.sea)
        with sprite.veil(round(max(0.1, 0.9 * 0.62**row), 2)):
            arcs = (100, 62), (78, 58), (56, 50)
            sprite.line(
                [curve([c + polar(r, a) for a in spread(-end, end, 5)]) for c in crests for r, end in arcs], GOLD[1], 3
            )
    for top in range(SHORE + 60, 2520, 20):
        with sprite.veil(0.035):
            sprite.paint(rounded_box(0, top, 1080, 2520, 0.01), "#000000")


def scene(title):
    sprite = Sprite(1080, 2520)
    sprite.paint(rounded_box(0, 0, 1080, SHORE + 60, 0.01), sprite.downward(title.sky))
    _stars(sprite, random.Random(8))
    sprite.paint(circle(540 + 1240j, 640), sprite.outward((GOLD[0], GOLD[1], GOLD[1]), (0.55, 0.2, 0)))
    with sprite.veil(0.35):
        for x, height in ((130, 330), (390, 300), (700, 310), (960, 340)):
            with sprite.at(complex(x, SHORE + 20)):
                sprite.paint(mirrored(f"0,{-height} 70,{40 - height} 150,-140 280,0! 0,0!"), title.rock[0])
    for x, size, flip in (
        (20, 0.62, False),
        (1060, 0.62, True),
        (270, 0.74, True),
        (810, 0.74, False),
        (540, 0.9, False),
    ):
        _peak(sprite, title, complex(x, SHORE + 30), size, flip)
    for centre, scale, flip in ((120 + 1700j, 0.8, False), (950 + 1640j, 0.9, True), (730 + 1880j, 0.6, True)):
        with sprite.at(centre, scale=scale, flip=flip):
            cloud(sprite)
    _sea(sprite, title)
    return sprite


_LIMBS = (
    ("1110,40 960,96 830,86 690,150 560,140 430,196", (46, 26, 6)),
    ("960,96 930,200 960,290 920,380", (20, 12, 4)),
    ("830,86 750,30 640,26", (16, 9, 4)),
    ("740,128 720,210 650,256", (13, 8, 3)),
    ("1090,190 1030,250 1040,340", (14, 8, 3)),
    ("-30,70 80,110 170,90 260,124", (26, 14, 4)),
    ("70,108 84,200 50,280", (13, 8, 3)),
)


def _along(run, count):
    """Points on a curve, the last at its tip."""
    segments = curve(run).segments
    for place in spread(0.5, len(segments) - 0.001, count):
        (a, b, c, d), t = segments[int(place)], place % 1
        yield (1 - t) ** 3 * a + 3 * t * (1 - t) * ((1 - t) * b + t * c) + t**3 * d


def _hang_strand(sprite, title, chance, top):
    length = min(chance.uniform(110, 260), 470 - top.imag) * (0.5 if 330 < top.real < 760 else 1)
    run = [top, top + complex(-8, length / 2), top + complex(-26, length)]
    sprite.line(curve(run), "#7cbf68", 2.5)
    for index, place in enumerate(_along(run, max(2, int(length / 26)))):
        side = (-1) ** index
        with sprite.at(place + complex(-9 * side, 18), 26 * side, 0.58):
            title.leaf(sprite)


def bough(title):
    sprite = Sprite(1080, 520)
    chance = random.Random(5)
    for run, widths in _LIMBS:
        sprite.paint(brush(run, *widths), BARK, GOLD[3], 1.5)
    for run, widths in _LIMBS:
        for place in _along(run, widths[0] // 4 + 1):
            if title.hangs:
                _hang_strand(sprite, title, chance, place)
                continue
            for size in (0.62, 1):
                centre = place + polar(chance.uniform(8, 44), chance.uniform(0, 360))
                with sprite.at(centre, chance.uniform(-35, 35), size * chance.uniform(0.8, 1.15)):
                    title.leaf(sprite)
    return sprite


def leaf(title):
    sprite = Sprite(104, 104)
    with sprite.at(52 + 52j):
        title.leaf(sprite)
    return sprite
