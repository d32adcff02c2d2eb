"""The short sounds. Each function gives the voices of one clip: start time, signal and gain."""

from functools import partial

from dsp import equalise, fade_in, mix, room, set_level, trim
from instruments import (
    blast,
    block,
    chime,
    coins,
    drum,
    flute,
    glide,
    gong,
    pitch,
    slap,
    small_gong,
    stick,
    swish,
    tear,
    zither,
)
from music import LEVEL as MUSIC_LEVEL

# The opponent answers three steps lower, which also turns the player's bright figures to the minor.
SIDES = {"my": 0, "other": -3}


def run(degrees, step, instrument=zither, start=0.0, gain=1.0, key=0):
    """Notes one after another; the last is the strongest and rings longest."""
    *passing, last = degrees
    voices = [(start + i * step, instrument(key + d, step * 2 + 0.12), 0.7 * gain) for i, d in enumerate(passing)]
    return voices + [(start + len(passing) * step, instrument(key + last, 0.7), gain)]


def strum(degrees, start, key=0, gain=0.6):
    return [(start + 0.014 * i, zither(key + d, 0.9, "~"), gain) for i, d in enumerate(degrees)]


def go(count, key):
    """Each go is a step higher than the last; from the third, which doubles the stake, the gongs join."""
    top = key + 3 + count
    voices = [(0, stick(), 0.6), (0, zither(top - 2, 0.2), 0.8), (0.11, drum(), 0.9)]
    voices += [(0.11, flute(top, 0.55, "/"), 0.9), (0.11, zither(top - 5), 0.7)]
    if count >= 3:
        voices += [(0.11, gong(key - 5, 1.1), 0.5)] + [
            (0.11 + 0.12 * i, small_gong(0.3), 0.3) for i in range(count // 3)
        ]
    return voices


def brights(count, key):
    """One bell for each bright card, then the big gong."""
    end = 0.09 * count
    bells = run((5, 7, 8, 10, 12)[:count], 0.09, chime, key=key, gain=0.7)
    return bells + [(end, gong(key - 5, 1.3), 0.8), (end, drum(), 0.7), (end, flute(key + 4 + count, 0.7), 0.6)]


def rain_brights(key):
    drops = [(0.09 * i, glide(0.08, pitch(key + d - 4), pitch(key + d + 2)), 0.6) for i, d in enumerate((9, 7, 8))]
    return drops + [(0.27, gong(key - 5, 1.2), 0.7), (0.27, flute(key + 5, 0.6), 0.6)]


def ribbons(degrees, key):
    return (
        run(degrees, 0.11, key=key)
        + [(0.22, drum(), 0.6), (0.22, chime(key + degrees[-1] + 5), 0.4)]
        + strum((-5, -2), 0.22, key, 0.4)
    )


def birds(key):
    chirps = [
        (0.14 * i + 0.055 * j, glide(0.05, pitch(key + d), pitch(key + d + 2)), 0.4)
        for i, d in enumerate((13, 14, 15))
        for j in (0, 1)
    ]
    return chirps + strum((0, 3, 7), 0.42, key) + [(0.42, flute(key + 10, 0.5, "/"), 0.5)]


def stop(key):
    return [
        (0, block(1250), 0.9),
        (0, zither(key + 8, 0.15), 0.8),
        (0.15, drum(78), 1),
        (0.15, gong(key - 5, 1.1), 0.6),
    ] + strum((0, 3, 5), 0.15, key)


def shake(key):
    return [(0.065 * i, chime(key + 10 + i % 2 * 2, 0.3), 0.5) for i in range(7)] + [
        (0.13 * i, swish(0.11, 3000, 6000), 0.6) for i in range(4)
    ]


# Played for either side; each takes that side's key.
CALLS = {
    **{f"go{count}": partial(go, count) for count in range(1, 10)},
    **{f"kwang{count}": partial(brights, count) for count in (3, 4, 5)},
    "kwangbi3": rain_brights,
    "hongdan": partial(ribbons, (5, 7, 8)),
    "chungdan": partial(ribbons, (8, 6, 10)),
    "chodan": partial(ribbons, (4, 3, 5)),
    "godori": birds,
    "stop": stop,
    "shake": shake,
    "alleat": lambda key: [(0, swish(0.45, 600, 5000), 0.8), (0.36, chime(key + 15), 0.3)]
    + run(range(1, 11), 0.04, key=key),
    "bbuck": lambda key: [
        (0, block(420), 0.8),
        (0, zither(key + 2, 0.16), 0.8),
        (0.14, zither(key - 1, 0.7, ">"), 1),
        (0.14, glide(0.3, 260, 90), 0.5),
    ],
    "eatbbuck": lambda key: [(0, drum(), 0.7), (0.21, coins(4, 0.2), 0.3)] + run((0, 3, 5, 8), 0.07, key=key),
    "selfbbuck": lambda key: [(0, drum(), 0.7), (0.3, small_gong(), 0.3), (0.3, coins(7, 0.35), 0.3)]
    + run((0, 3, 5, 3, 8, 10), 0.06, key=key),
    "jjock": lambda key: [
        (0, glide(0.07, pitch(key + 5), pitch(key + 15)), 0.8),
        (0.09, chime(key + 13, 0.5), 0.6),
        (0.09, zither(key + 8, 0.5), 0.5),
    ],
    "ddadak": lambda key: [(0, block(pitch(key + 8)), 1), (0.09, block(pitch(key + 11)), 1), (0.09, stick(), 0.5)]
    + strum((5, 8), 0.09, key, 0.5),
    "bomb": lambda key: [(0.2, small_gong(), 0.3), (0.2, flute(key + 8, 0.45, "/"), 0.6)] + strum((0, 3, 5), 0.2, key),
    "bonus1": lambda key: run((8, 10), 0.08, chime, key=key) + [(0.08, coins(2, 0.1), 0.2)],
    "bonus2": lambda key: run((7, 8, 12), 0.06, chime, key=key) + [(0.12, coins(2, 0.1), 0.2)],
}


def win():
    beat = [(0, drum(), 0.7), (0.26, stick(), 0.5), (0.39, drum(), 0.6), (0.65, stick(), 0.5), (0.78, drum(78), 0.9)]
    close = [(0.78, flute(10, 1.1), 0.7), (0.78, gong(-5, 2), 0.6), (0.85, coins(12, 0.8), 0.25)]
    return run((3, 5, 7, 8, 7, 8, 10), 0.13) + beat + close + strum((0, 3, 7), 0.78, gain=0.4)


def lose():
    return run((4, 2, 1), 0.24, gain=0.8) + [
        (0.75, flute(-1, 1.1), 0.6),
        (0.75, zither(-6, 1.3, "~"), 0.8),
        (0.75, drum(66), 0.4),
    ]


def level_up():
    return (
        run((0, 2, 3, 5, 7, 8, 10), 0.06)
        + run((10, 12, 13, 15), 0.09, chime, 0.45, 0.5)
        + [(0.36, small_gong(0.6), 0.3), (0.36, flute(10, 0.9, "/"), 0.6)]
    )


def bankrupt():
    return [
        (0, gong(-8, 1.8), 0.9),
        (0, drum(60, 0.2), 0.8),
        (0.05, coins(10, 0.9), 0.3),
        (0.5, zither(-3, 1, ">"), 0.8),
    ] + run((7, 5, 4, 2, 1, -1), 0.08, gain=0.6)


# Loudness of the loudest 400 ms, in LUFS, from that of the music's typical 400 ms: what sounds on every turn is heard
# over the music, and the calls and jingles stand well above it.
TURN_LEVEL = MUSIC_LEVEL + 6
CARD_LEVEL = TURN_LEVEL - 0.5
CALL_LEVEL = MUSIC_LEVEL + 10
CALL_ECHO = 0.22
JINGLE_LEVEL = CALL_LEVEL

# Clip: loudness, echo, voices.
SOUNDS = {
    "button": (TURN_LEVEL - 1, 0.04, lambda: [(0, block(pitch(8)), 1), (0.012, block(pitch(13)), 0.3)]),
    "card_hit": (CARD_LEVEL, 0.07, lambda: [(0, slap(1, 1.1), 1)]),
    "card_hit_reverse": (CARD_LEVEL, 0.07, lambda: [(0, slap(1.2, 0.9), 1)]),
    "card_put": (CARD_LEVEL, 0.05, lambda: [(0, slap(1.1, 0.45), 1)]),
    "card_move": (CARD_LEVEL - 1.5, 0.02, lambda: [(0, swish(0.13, 1500, 4200), 1)]),
    "card_stack": (CARD_LEVEL - 1.5, 0.04, lambda: [(0, slap(1.45, 0.3), 1)]),
    "card_eat_mission": (TURN_LEVEL + 1, 0.2, lambda: run((10, 13, 15), 0.05, chime)),
    "my_turn": (TURN_LEVEL, 0.2, lambda: run((5, 8), 0.09, chime)),
    "notice": (TURN_LEVEL, 0.15, lambda: [(0, swish(0.14, 900, 3000), 0.5)] + run((6, 9), 0.07, start=0.03)),
    "blast": (CALL_LEVEL, 0.15, lambda: [(0, blast(), 1)]),
    "tear": (CALL_LEVEL - 0.5, 0.12, lambda: [(0, tear(((0, 0.15, 1), (0.18, 0.22, 0.8))), 1)]),
    "warning": (
        CALL_LEVEL - 1,
        0.15,
        lambda: [(0.12 * i, flute(9 - i % 2 * 2, 0.14), 1) for i in range(4)]
        + [(0.24 * i, drum(110, 0.07), 0.6) for i in (0, 1)],
    ),
    "mission_show": (
        JINGLE_LEVEL,
        0.25,
        lambda: [(0, swish(0.35, 500, 4000), 0.8), (0.3, small_gong(0.6), 0.3), (0.3, drum(), 0.8)]
        + run((3, 3, 5, 8), 0.1, flute),
    ),
    "mission_success": (
        JINGLE_LEVEL,
        0.28,
        lambda: run((3, 5, 6, 8, 10), 0.08)
        + [(0.4, flute(10, 0.6), 0.5), (0.4, small_gong(0.8), 0.35), (0.4, drum(), 0.7)],
    ),
    "mission_fail": (
        JINGLE_LEVEL,
        0.2,
        lambda: [(0, zither(4, 0.25), 0.8), (0.16, zither(2, 0.25), 0.8), (0.32, zither(0, 0.8, ">"), 1)],
    ),
    "win": (JINGLE_LEVEL, 0.28, win),
    "lose": (JINGLE_LEVEL, 0.3, lose),
    "draw": (
        JINGLE_LEVEL,
        0.25,
        lambda: run((3, 5, 3, 1), 0.18) + [(0.54, flute(6, 0.8), 0.4), (0.54, block(590), 0.4)],
    ),
    "level_up": (JINGLE_LEVEL, 0.28, level_up),
    "all_in": (JINGLE_LEVEL, 0.25, bankrupt),
    "revive": (
        JINGLE_LEVEL,
        0.3,
        lambda: run((0, 3, 5, 7, 8, 10), 0.11, chime)
        + [(0.55, flute(8, 0.9, "/"), 0.6), (0.6, coins(9, 0.6), 0.3)]
        + strum((-5, 0, 2), 0.55),
    ),
    **{
        f"{side}_{name}": (CALL_LEVEL - 3 * name.startswith(("bonus", "bomb")), CALL_ECHO, partial(call, key))
        for side, key in SIDES.items()
        for name, call in CALLS.items()
    },
}


def _without_rumble(f):
    """Cuts what a phone cannot play and headphones make boom: drums and gongs keep their stroke, not their floor."""
    return (1 + (130 / f) ** 8) ** -0.5


def render(name):
    level, echo, voices = SOUNDS[name]
    signal = room(mix(*voices()), echo)
    if name.startswith(tuple(f"{side}_" for side in SIDES)):
        # The filter rings a little ahead of the first stroke, which would otherwise sound as a click at the start.
        signal = fade_in(equalise(signal, _without_rumble), 0.001)
    return set_level(trim(signal), level)
