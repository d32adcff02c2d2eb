"""The two pieces of music, written out bar by bar.

A note is a step of the scale, an optional ornament and, after a colon, its length in pulses; "." rests.
In a drum pattern, one letter a pulse, K is the low head, t the stick, D both, and r a flicked double stroke.
"""

import re
from dataclasses import dataclass

import numpy as np

from dsp import median_loudness, mix, room, set_level, uniform, wrap
from instruments import chime, drum, flute, stick, zither

# The loudness of a typical 400 ms, in LUFS, which leaves the sounds of a turn room above it.
LEVEL = -31


@dataclass
class Piece:
    pulse: float
    drums: str
    # The accompaniment of one bar: pulse, and which of the chord's notes is plucked on it.
    figure: tuple
    # Each bar: its chord, the zither's tune and the flute's.
    bars: tuple


D, E, A, B = (-5, -2, 0, 2), (-4, -1, 1, 3), (-7, -4, -2, 1), (-6, -3, -1, 0)

_THEME = (
    (D, "3:2 5:1 5~:3 6:1 7:1 6:1 5:2 4:1", ""),
    (B, "5:2 4:1 3:2 2:1 4~:6", ""),
    (D, "3:2 5:1 7/:3 8:2 7:1 6:2 5:1", ""),
)

# A lilting twelve-pulse gutgeori: the theme, the flute's answer, a quiet stretch, and the theme again.
TABLE = Piece(
    pulse=0.29,
    drums="D.rK.tK.rK.t",
    figure=((0, 0), (3, 1), (5, 2), (6, 3), (9, 1)),
    bars=(
        *_THEME,
        (A, "6:1 7:1 6:1 4:2 5:1 3~:6", ""),
        *_THEME,
        (D, "6:2 4:1 3:2 4:1 5~:6", ""),
        (B, ".:6 4:2 2:1 4:3", "9/:6 8:2 7:1 8:3"),
        (D, ".:6 5:1 6:1 7:1 5:3", "7~:9 .:3"),
        (E, ".:6 1:2 3:1 4:3", "6:3 8:2 9:1 8:3 7:2 6:1"),
        (A, ".:6 3:1 4:1 6:1 3:3", "8~:9 .:3"),
        (B, ".:6 4:2 5:1 7:3", "9:3 10/:3 9:2 8:1 7:3"),
        (D, ".:9 2:3", "8:2 7:1 6:2 5:1 7~:6"),
        (A, "3:3 .:3 1:3 .:3", "6:3 4:2 3:1 4:3 6:3"),
        (D, ".:6 0:1 2:1 3:1 5:3", "5~:9 .:3"),
        (B, "7/:3 4:3 .:3 5:2 4:1", ""),
        (D, "2~:6 .:3 3:2 2:1", ""),
        (E, "1:3 4/:3 .:3 6:2 4:1", ""),
        (A, "3~:6 .:3 1:1 2:1 1:1", ""),
        *_THEME,
        (D, "6:2 4:1 3:2 4:1 5~:6", ".:6 7~:6"),
    ),
)

# A slow nine-pulse air.
BOOT = Piece(
    pulse=0.35,
    drums="K.....t..",
    figure=((0, 0), (2, 1), (3, 2), (6, 3)),
    bars=(
        (D, "5:3 8/:3 7:2 6:1", ""),
        (B, "7~:6 5:2 4:1", ""),
        (E, "6:3 4:2 3:1 4:3", ""),
        (A, "3~:9", ""),
        (D, "5:3 8/:3 9:2 8:1", ""),
        (B, "10~:6 9:2 7:1", ""),
        (A, "8:3 6:2 7:1 6:3", ""),
        (D, "5~:9", ""),
        (B, ".:6 4:3", "7:3 9~:6"),
        (D, ".:6 5:3", "8:2 7:1 5~:6"),
        (E, ".:6 4:3", "6:3 9:3 8:2 7:1"),
        (A, ".:3 3:2 4:1 6:3", "6~:8 .:1"),
        (D, "5:3 8/:3 7:2 6:1", "7~:9"),
        (B, "7~:6 5:2 4:1", "4~:8 .:1"),
        (A, "3:3 4:2 6:1 4:3", ""),
        (D, "5~:9", ""),
    ),
)

PIECES = {"music_table": TABLE, "music_boot": BOOT}


def _notes(line, pulses):
    """Gives the pulse, step, ornament and length of each note of a bar."""
    at = 0
    for step, ornament, length in re.findall(r"(\.|\d+)([~/>]?):(\d+)", line):
        if step != ".":
            yield at, int(step), ornament, int(length)
        at += int(length)
    if at not in (0, pulses):
        raise ValueError(f"{line!r} does not fill a bar of {pulses}")


def _bar(piece, chord, tune, answer):
    """Gives the pulse, signal, gain and place from left (0) to right (1) of each voice of a bar."""
    pulses = len(piece.drums)
    for at, step, ornament, length in _notes(tune, pulses):
        yield at, zither(step, length * piece.pulse + 0.6, ornament, 0.85), 0.9 if at % 3 == 0 else 0.68, 0.42
    for at, step, ornament, length in _notes(answer, pulses):
        yield at, flute(step, length * piece.pulse + 0.1, ornament), 0.5, 0.62
    for at, note in piece.figure:
        yield at, zither(chord[note], 1.8, "", 0.45), 0.55 if note == 0 else 0.3, 0.6
    for at, stroke in enumerate(piece.drums):
        if stroke in "DK":
            yield at, drum(73), 0.3 if at == 0 else 0.16, 0.5
        if stroke in "Dtr":
            yield at, stick(), 0.11, 0.3
        if stroke == "r":
            yield at - 0.25, stick(), 0.05, 0.3


def render(name):
    piece = PIECES[name]
    bar_seconds = len(piece.drums) * piece.pulse
    left, right = [], []
    for index, bar in enumerate(piece.bars):
        bell = [(0, chime(bar[0][0] + 15, 2.5), 0.1, 0.75)] if index % 4 == 0 else []
        for at, signal, gain, place in (*_bar(piece, *bar), *bell):
            # No player is exactly on the beat, or equally strong twice.
            start = index * bar_seconds + at * piece.pulse + uniform(0.03, 0.045)
            gain *= uniform(0.88, 1)
            left.append((start, signal, gain * np.cos(place * np.pi / 2)))
            right.append((start, signal, gain * np.sin(place * np.pi / 2)))
    seconds = len(piece.bars) * bar_seconds
    sides = np.array([wrap(room(mix(*side), 0.4, 1.8), seconds) for side in (left, right)])
    return set_level(sides, LEVEL, median_loudness)
