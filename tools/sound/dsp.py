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


def fade_in(signal, seconds):
    return signal * np.sin(np.minimum(np.arange(signal.shape[-1]) / samples(seconds), 1) * np.pi / 2) ** 2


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


def _biquad_gain(f, b, a):
    z = np.exp(-1j * TAU * f / RATE)
    return np.abs((b[0] + b[1] * z + b[2] * z * z) / (1 + a[0] * z + a[1] * z * z))


def _k_weighting(f):
    """The gain of the broadcast meters' K-weighting: the head's lift of the highs, then the cut of the lows."""
    k, q = np.tan(np.pi * 1681.974450955533 / RATE), 0.7071752369554196
    high = 10 ** (3.999843853973347 / 20)
    band = high**0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = _biquad_gain(
        f,
        ((high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0),
        (2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0),
    )
    k, q = np.tan(np.pi * 38.13547087602444 / RATE), 0.5003270373238773
    a0 = 1 + k / q + k * k
    return shelf * _biquad_gain(f, (1, -2, 1), (2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0))


def windows(signal, hop=1):
    """The loudness in LUFS of each 400 ms, starting every `hop` samples, with silence around the sound."""
    window = samples(0.4)
    padded = np.pad(np.atleast_2d(signal), ((0, 0), (window, window)))
    energy = np.concatenate(([0], np.cumsum(np.sum(equalise(padded, _k_weighting) ** 2, axis=0))))
    return -0.691 + 10 * np.log10(np.maximum(energy[window::hop] - energy[:-window:hop], 1e-20) / window)


def loudness(signal):
    """The loudness of the loudest 400 ms, as the meters read it."""
    return np.max(windows(signal))


def median_loudness(signal):
    """The loudness of a typical 400 ms of a long sound: the median of windows every 100 ms within it."""
    hop = samples(0.1)
    return np.median(windows(signal, hop)[samples(0.4) // hop : -samples(0.4) // hop])


def set_level(signal, decibels, measure=loudness, ceiling=0.38):
    """Brings a signal to a loudness, rounding off peaks so that two clips played together over the music stay under
    full scale, with room for the encoder, which lifts a peak by up to 1 dB."""
    knee = 0.7 * ceiling
    for _ in range(3):
        signal = signal * 10 ** ((decibels - measure(signal)) / 20)
        excess = np.maximum(np.abs(signal) - knee, 0)
        signal = signal - np.sign(signal) * (excess - (ceiling - knee) * np.tanh(excess / (ceiling - knee)))
    return signal
