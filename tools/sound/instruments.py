"""The band: Korean strings, flute, drums and gongs, and the noises of the table."""

import numpy as np

from dsp import TAU, fade_out, mix, modes, noise, phase, samples, strike, times, uniform

PENTATONIC = (0, 2, 4, 7, 9)
KEYNOTE = 293.66


def pitch(degree):
    """The frequency of a step of the scale, five to the octave. Calls and music share the key."""
    octave, step = divmod(degree, len(PENTATONIC))
    return KEYNOTE * 2 ** (octave + PENTATONIC[step] / 12)


def _ease(t, start, seconds):
    return np.sin(np.clip((t - start) / seconds, 0, 1) * np.pi / 2) ** 2


# What the left hand does to a sounding note, in semitones over time.
ORNAMENTS = {
    "": lambda t: 0 * t,
    "~": lambda t: 0.3 * _ease(t, 0.15, 0.3) * np.sin(TAU * 5 * t),
    "/": lambda t: 2 * _ease(t, 0.02, 0.1) - 2,
    ">": lambda t: -2 * _ease(t, 0.12, 0.35),
}


def _note_phase(t, degree, ornament):
    return phase(pitch(degree) * 2 ** (ORNAMENTS[ornament](t) / 12))


def zither(degree, seconds=0.9, ornament="", brightness=1.0):
    """A gayageum: silk strings whose overtones die first, over a hollow wooden body."""
    t = times(seconds)
    hertz = pitch(degree)
    turn = _note_phase(t, degree, ornament)
    ring = 0.75 * (KEYNOTE / hertz) ** 0.5
    plucked_at = uniform(0.15, 0.2)
    tone = np.zeros_like(t)
    for n in range(1, min(20, int(9000 / hertz)) + 1):
        body = 1 + 0.8 * np.exp(-np.log2(n * hertz / 620) ** 2 * 2)
        strength = body * np.sin(np.pi * n * plucked_at) / n ** (1.9 - 0.7 * brightness)
        stiffness = 1 + 4e-5 * n * n
        tone += strength * np.sin(n * stiffness * turn) * strike(t, ring / (1 + 0.3 * (n - 1) ** 1.2))
    finger = noise(seconds, 700, 3500) * strike(t, 0.005) * 0.12 * brightness
    return fade_out(0.6 * tone + finger + modes(t, [(185, 0.1, 0.03)]), min(0.15, seconds / 3))


def flute(degree, seconds=0.5, ornament="~"):
    """A daegeum: a breathy bamboo flute."""
    t = times(seconds)
    turn = _note_phase(t, degree, ornament)
    tone = sum(gain * np.sin(n * turn) for n, gain in enumerate((1, 0.35, 0.22, 0.08, 0.05, 0.02), 1))
    breath = noise(seconds, 900, 4000) * (0.02 + 0.1 * np.exp(-t / 0.05))
    swell = _ease(t, 0, 0.04) * np.exp(-0.5 * t / seconds)
    return fade_out(0.5 * (tone + breath) * swell, seconds * 0.35)


def chime(degree, seconds=0.8):
    t, hertz = times(seconds), pitch(degree)
    partials = [(1, 0.7, 0.3), (2, 0.15, 0.2), (2.76, 0.14, 0.1), (5.4, 0.06, 0.04)]
    return fade_out(modes(t, [(hertz * r, g, d * seconds) for r, g, d in partials if hertz * r < 14000]), 0.1)


def drum(hertz=92, decay=0.13):
    """The buk, or the low head of the janggu: a skin whose pitch sags as it settles."""
    t = times(decay * 6)
    turn = phase(hertz * (1 + 0.6 * np.exp(-t / 0.02)))
    skin = sum(
        g * np.sin(r * turn) * strike(t, decay / r) for r, g in ((1, 0.8), (1.59, 0.45), (2.3, 0.35), (3.6, 0.2))
    )
    return fade_out(skin + 0.18 * noise(decay * 6, 300, 2000) * strike(t, 0.012))


def stick():
    """The high head of the janggu, hit with a strip of bamboo."""
    t = times(0.22)
    head = modes(t, [(392, 0.5, 0.04), (625, 0.35, 0.03), (905, 0.25, 0.02), (1480, 0.15, 0.012)])
    return fade_out(head + 0.3 * noise(0.22, 1500, 6000) * strike(t, 0.009, 0.0003))


def block(hertz):
    t = times(0.14)
    wood = modes(t, [(hertz, 0.8, 0.02), (hertz * 2.4, 0.3, 0.009), (hertz * 4.1, 0.12, 0.005)])
    return fade_out(wood + 0.15 * noise(0.14, 1500, 6000) * strike(t, 0.002, 0.0002))


def gong(degree, seconds=1.6):
    """The jing: its overtones bloom after the stroke and beat against each other."""
    t = times(seconds)
    turn = phase(pitch(degree) * (1 - 0.015 * np.exp(-t / 0.15)))
    partials = ((1, 0.5), (1.012, 0.2), (2, 0.35), (2.02, 0.2), (2.97, 0.25), (4.13, 0.14), (5.4, 0.09), (6.9, 0.05))
    tone = sum(g * np.sin(r * turn) * strike(t, seconds / (2.4 + 0.3 * r), 0.003 * r * r) for r, g in partials)
    return fade_out(tone, seconds / 3)


def small_gong(seconds=0.4):
    """The kkwaenggwari, the brassy leader of a farmers' band."""
    t = times(seconds)
    brass = modes(t, [(1175 * n**0.72 * uniform(0.97, 1.03), 0.4 / n**0.7, seconds / 4.5) for n in range(1, 15)])
    return fade_out(0.7 * brass + 0.15 * noise(seconds, 3000, 9000) * strike(t, seconds / 9))


def slap(snap, weight):
    """A stiff card coming down: the crack of its face, a rattle of its edge, the thud of the blanket."""
    t = times(0.16)
    crack = noise(0.16, 1100 * snap, 7000) * strike(t, 0.006, 0.0002)
    card = modes(t, [(930 * snap, 0.6, 0.014), (1720 * snap, 0.7, 0.011), (2890 * snap, 0.55, 0.008)])
    thud = mix((0, drum(135, 0.028), 1), (0, noise(0.16, 250, 900) * strike(t, 0.018), 0.3))
    return fade_out(mix((0, 0.7 * crack + card, 1), (0.007, crack, 0.3), (0, thud, weight)))


def tear(pulls):
    """Paper giving way, in pulls of start time, length and strength: fibres snap one after another, each a tick of
    bright noise, over the hiss of the sheet rubbing itself."""
    voices = []
    for start, seconds, strength in pulls:
        t = times(seconds)
        ticks = np.zeros_like(t)
        for _ in range(round(420 * seconds)):
            ticks[int(uniform(0, len(t) - 1))] += uniform(0.2, 1) ** 2
        grain = np.exp(-np.arange(samples(0.004)) / samples(0.0012))
        snaps = np.convolve(ticks, grain)[: len(t)]
        # The hand takes up the slack, tears, and lets go.
        pull = np.minimum(np.minimum(t / 0.012, (seconds - t) / 0.02), 1) * (0.6 + 0.4 * np.sin(np.pi * t / seconds))
        sheet = noise(seconds, 1200, 6000) * (0.25 + snaps) + 0.35 * noise(seconds, 450, 1500) * snaps
        voices.append((start, sheet * pull, strength))
    return fade_out(mix(*voices), 0.01)


def swish(seconds, start, end):
    """Moving air, swept from one frequency to another."""
    t = times(seconds) / seconds
    steps = 6
    bands = (
        noise(seconds, hertz * 0.7, hertz * 1.4) * np.exp(-((t * (steps - 1) - i) ** 2))
        for i, hertz in enumerate(np.geomspace(start, end, steps))
    )
    return 0.35 * sum(bands) * np.sin(np.pi * t**0.7) ** 2


def glide(seconds, start, end):
    """A round tone sliding between two frequencies: a drop, a chirp or a kiss."""
    t = times(seconds)
    turn = phase(np.geomspace(start, end, len(t)))
    return fade_out((np.sin(turn) + 0.15 * np.sin(2 * turn)) * strike(t, seconds, 0.003), seconds / 2)


def blast():
    t = times(1.1)
    layers = ((40, 220, 0.26, 0.6), (200, 1100, 0.15, 0.5), (1000, 6000, 0.05, 0.35))
    roar = sum(gain * noise(1.1, low, high) * strike(t, decay) for low, high, decay, gain in layers)
    return fade_out(np.tanh(mix((0, roar, 1), (0, drum(58, 0.18), 1))), 0.3)


def coins(count, seconds):
    def coin():
        hertz = uniform(2900, 4300)
        return fade_out(modes(times(0.25), [(hertz, 0.5, 0.05), (hertz * 1.51, 0.3, 0.035), (hertz * 2.3, 0.15, 0.02)]))

    return mix(*((seconds * (i + uniform(0, 0.7)) / count, coin(), 1 - 0.6 * i / count) for i in range(count)))
