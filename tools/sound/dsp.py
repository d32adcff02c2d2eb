"""Signal building blocks: envelopes, filters, mixing, a small room and level control."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi

_random = np.random.default_rng(0)


def seed(name):
    """Restarts the noise, so that a clip does not depend on the clips made before it."""
    global _random
    _random = np.random.default_rng(list(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def phase(frequencies):
    return TAU * np.cumsum(frequencies) / RATE


def strike(t, decay, attack=0.001):
    """The envelope of something hit: a quick rise, then a fall to 1/e in `decay` seconds."""
    return (1 - np.exp(-t / attack)) * np.exp(-t / decay)


def fade_out(signal, seconds=0.03):
    left = np.arange(signal.shape[-1])[::-1]
    return signal * np.sin(np.minimum(left / samples(seconds), 1) * np.pi / 2) ** 2


def equalise(signal, gain_at):
    """Weighs the spectrum by a function of the frequency. The ends of the signal wrap around."""
    count = signal.shape[-1]
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * gain_at(frequencies), count)


def noise(seconds, low, high):
    """Noise of unit power between two frequencies."""
    white = _random.standard_normal(samples(seconds))
    band = equalise(white, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 6)) ** -0.5)
    return band / band.std()


def modes(t, table):
    """A struck body, from rows of frequency, strength and decay time."""
    return sum(gain * np.sin(TAU * hertz * t) * strike(t, decay, 0.0004) for hertz, gain, decay in table)


def mix(*voices):
    """Sums voices given as start time, signal and gain."""
    out = np.zeros(max(samples(start) + len(signal) for start, signal, _ in voices))
    for start, signal, gain in voices:
        out[samples(start) :][: len(signal)] += gain * signal
    return out


def room(signal, wet, seconds=0.9):
    """Adds the echo of a small wooden room; the result is longer by the echo's tail."""
    t = times(seconds)
    response = noise(seconds, 250, 3800) * np.exp(-6.9 * t / seconds) * np.minimum(t / 0.02, 1)
    response *= wet / np.sqrt(np.sum(response**2))
    response[0] += 1
    count = len(signal) + len(response)
    size = 1 << count.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:count]


def wrap(signal, seconds):
    """Folds what rings on past the end back over the start, so that the loop has no seam."""
    count = samples(seconds)
    return np.pad(signal, (0, -len(signal) % count)).reshape(-1, count).sum(axis=0)


def trim(signal):
    """Drops the inaudible end."""
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() / 300)
    return fade_out(signal[: audible[-1] + samples(0.01)])


def loudness(signal):
    """Decibels below full scale of the loudest fifth of a second, weighted as the ear hears it."""
    window = samples(0.2)
    padded = np.pad(np.atleast_2d(signal), ((0, 0), (window, window)))
    heard = equalise(padded, lambda f: f / np.hypot(f, 120) * (1 + 0.58 * f**2 / (f**2 + 1700**2)))
    energy = np.cumsum(np.mean(heard**2, axis=0))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def set_level(signal, decibels, ceiling=0.66):
    """Brings a signal to a loudness, rounding off peaks to leave room for clips played together."""
    knee = 0.7 * ceiling
    signal = signal * 10 ** ((decibels - loudness(signal)) / 20)
    excess = np.maximum(np.abs(signal) - knee, 0)
    return signal - np.sign(signal) * (excess - (ceiling - knee) * np.tanh(excess / (ceiling - knee)))
