"""Each edition's name, accent colour and logo, and the icon that they share."""

from dataclasses import dataclass

from ..geometry import blob, circle, curve, rosette, rounded_box
from ..lettering import SERIF, text
from .felts import FELTS
from .finish import GOLD, INK, IVORY, LACQUER, Sprite, sparkle

GAME = "고스톱"


@dataclass(frozen=True)
class Brand:
    epithet: str
    accent: str
    shade: str
    cards: tuple

    @property
    def name(self):
        return f"{self.epithet} {GAME}"


BRANDS = {
    "Alder": Brand("꽃샘", "#d6457f", "#7d1745", (5, 4, 8)),
    "Birch": Brand("달마중", "#c8281a", "#74100a", (0, 28, 8)),
    "Cedar": Brand("솔향", "#23875a", "#0d452b", (1, 0, 40)),
    "Maple": Brand("단풍", "#e06c17", "#8a3208", (32, 36, 37)),
    "Willow": Brand("버들", "#2f72c4", "#15346f", (45, 44, 16)),
}


def cloud(sprite):
    outline = "-70,34! -84,8 -62,-14! -46,-44 -8,-42! 22,-56 48,-26! 76,-18 82,10! 112,20 150,12! 116,38 60,40"
    sprite.paint(blob(outline), sprite.downward((IVORY, GOLD[1])), INK, 5)
    curls = "-62,-14 -42,-12 -35,6 -48,14 -55,4", "-8,-42 -15,-20 2,-4 19,-14 12,-26", "82,10 66,22 48,14 52,0"
    sprite.line([curve(run) for run in curls], GOLD[3], 4)


def logo(brand):
    sprite = Sprite(900, 630)
    with sprite.at(450 + 280j):
        sprite.paint(rosette([(258, 0, "!"), (272, 0.5)], 28), sprite.downward(GOLD), INK, 6)
        sprite.paint(circle(0, 244), sprite.outward((brand.accent, brand.accent, brand.shade)), INK, 4)
        sprite.line(circle(0, 230), GOLD[1], 2)
    sprite.fan("Classic", brand.cards, 450 + 610j, 430, 19, 0.78)
    for centre, flip in ((170 + 330j, True), (730 + 330j, False)):
        with sprite.at(centre, flip=flip):
            cloud(sprite)
    sprite.raised(text(GAME, 450 + 474j, 222, SERIF, 0.03), 13, ((INK, 46), (brand.accent, 35), (INK, 11)), depth=10)
    half = 34 + 31 * len(brand.epithet)
    with sprite.at(450 + 314j):
        sprite.paint(rounded_box(-half, -43, half, 43, 43), sprite.downward(GOLD), INK, 5)
        sprite.paint(rounded_box(8 - half, -35, half - 8, 35, 35), sprite.downward((brand.accent, brand.shade)), INK, 2)
        sprite.paint(text(brand.epithet, 0, 56), IVORY, IVORY, 2.5)
    for centre, size in ((150 + 170j, 24), (762 + 150j, 30), (806 + 222j, 15)):
        sparkle(sprite, centre, size)
    return sprite


def icon():
    sprite = Sprite(512, 512)
    sprite.paint(rounded_box(12, 12, 500, 500, 104), sprite.downward(GOLD), INK, 6)
    sprite.paint(rounded_box(30, 30, 482, 482, 88), sprite.outward(FELTS["Classic"].colours, reach=0.72), INK, 4)
    sprite.card("Classic", 0, 176 + 236j, -13, 1.04)
    sprite.card("Classic", 28, 334 + 244j, 11, 1.04)
    sprite.paint(circle(256 + 392j, 80), sprite.downward(GOLD), INK, 6)
    sprite.paint(circle(256 + 392j, 68), sprite.downward(LACQUER), INK, 3)
    sprite.paint(text("고", 256 + 390j, 104), IVORY, IVORY, 7)
    return sprite
