"""The small marks of the table: go, bbuck and shake counts, missions, the first player, multipliers."""

from functools import partial

from ..geometry import blob, circle, curve, mirrored, rosette, rounded_box
from ..lettering import SANS, text
from .finish import AMETHYST, GOLD, INK, IVORY, JADE, LACQUER, LAPIS, SHADOW, SLATE, Sprite, sparkle, star

ROUND = "NanumSquareRoundB"
SIZE = 96, 96
MIDDLE = 48 + 48j
BANNER = 480, 280
# Three drawn games and three paid steps can each double the stake.
STAKES = 2, 4, 8, 16, 32, 64
MISSION_REWARDS = range(2, 11)


def _medallion(sprite, colours):
    sprite.paint(circle(0, 43), INK)
    sprite.paint(circle(0, 41), sprite.downward(GOLD))
    sprite.paint(circle(0, 36), sprite.downward(colours), INK, 1.5)
    with sprite.veil(0.18):
        sprite.paint(blob("-31,-8! -20,-26 0,-32 20,-26 31,-8! 0,-14"), IVORY)


def _word(word, sprite, colour):
    sprite.paint(text(word, 0, 46, ROUND), colour, colour, 2)


def _bell(sprite, colour):
    with sprite.at(0, 14):
        sprite.paint(mirrored("0,-20 10,-16 14,-3 16,7 21,14! 0,14!"), colour, colour, 1)
        sprite.paint([circle(-22j, 4), circle(20j, 4.5)], colour)
        sprite.line([curve("20,-19 24,-12 25,-4"), curve("-20,-19 -24,-12 -25,-4")], colour, 3)


def _unlit(emblem):
    sprite = Sprite(*SIZE)
    with sprite.at(MIDDLE):
        with sprite.veil(0.35):
            sprite.paint(circle(0, 40), SHADOW)
            sprite.line(circle(0, 40), IVORY, 2.5)
        emblem(sprite, "#8f958a")
    return sprite


def _lit(emblem, colours, count):
    sprite = Sprite(*SIZE)
    with sprite.at(44 + 44j):
        _medallion(sprite, colours)
        with sprite.at(-3 - 3j):
            emblem(sprite, IVORY)
    sprite.paint(circle(74 + 74j, 20.5), sprite.downward(GOLD[:3]), INK, 2.5)
    sprite.paint(text(str(count), 74 + 74j, 35, SANS), INK, INK, 1.6)
    return sprite


def _counters(name, emblem, colours, most):
    lit = {f"pgicon_{name}2_{count}": _lit(emblem, colours, count) for count in range(1, most + 1)}
    return {f"pgicon_{name}1_1": _unlit(emblem), **lit}


def _mission(rim, colours, lettering):
    sprite = Sprite(*SIZE)
    with sprite.at(MIDDLE):
        sprite.paint(rosette([(41, 0, "!"), (46, 0.5)], 12), sprite.downward(rim), INK, 2.5)
        sprite.paint(circle(0, 36), sprite.downward(colours), INK, 1.5)
        sprite.paint(text("미션", 0, 33, SANS, -0.05), lettering, lettering, 1.3)
    return sprite


def _first_player():
    sprite = Sprite(*SIZE)
    with sprite.at(MIDDLE):
        sprite.paint(star(46, 36, 14), sprite.downward(GOLD), INK, 2.5)
        sprite.paint(circle(0, 31), sprite.downward(LACQUER), INK, 1.5)
        sprite.paint(text("선", 0, 42, ROUND), IVORY, IVORY, 1.8)
    return sprite


def _factor(value, centre, size):
    return text(f"×{value}", centre, size, ROUND, -0.02)


def _banner(value, colours):
    sprite = Sprite(*BANNER)
    letters = _factor(value, 240 + 134j, 230 if value < 10 else 200)
    sprite.raised(letters, 14, ((INK, 44), (colours[1], 34), (INK, 8)), depth=10)
    return sprite


def _banner_glow(value):
    """Lies behind the banner's number, and gains rays as the stake grows."""
    sprite = Sprite(*BANNER)
    with sprite.at(240 + 140j, squash=0.58):
        sprite.paint(circle(0, 240), sprite.outward((IVORY, GOLD[2], GOLD[3]), (0.95, 0.6, 0)))
        sprite.paint(
            star(238, 110, 6 + 4 * value.bit_length()), sprite.outward((IVORY, IVORY, GOLD[1]), (1, 0.9, 0.35))
        )
    for centre, size in ((52 + 58j, 26), (424 + 46j, 32), (440 + 226j, 22), (66 + 236j, 18)):
        sparkle(sprite, centre, size)
    return sprite


def _reward_tag(value):
    sprite = Sprite(160, 80)
    sprite.paint(rounded_box(3, 3, 157, 77, 37), sprite.downward(GOLD), INK, 3)
    sprite.paint(rounded_box(9, 9, 151, 71, 31), sprite.downward(AMETHYST), INK, 1.5)
    sprite.raised(_factor(value, 80 + 39j, 58), 3, ((INK, 6),), depth=2, face=GOLD[:3])
    return sprite


def interface_atlas():
    return {
        **_counters("go", partial(_word, "고"), LACQUER, 9),
        **_counters("bbuck", partial(_word, "뻑"), LAPIS, 3),
        **_counters("shake", _bell, JADE, 5),
        "ico_mission_on": _mission(GOLD, AMETHYST, IVORY),
        "ico_mission_off": _mission(("#d9d6cf", "#8f8b83"), SLATE, "#dedbd4"),
        "ico_first": _first_player(),
        **{f"txt_x{value}": _banner(value, LACQUER) for value in STAKES},
        **{f"txt_effect_x{value}": _banner_glow(value) for value in STAKES},
        **{f"txt_mission_x{value}": _reward_tag(value) for value in MISSION_REWARDS},
    }


def notice_atlas():
    return {f"txt_x{value}": _banner(value, AMETHYST) for value in MISSION_REWARDS}
