// Measures a sound file as a listener hears it: K-weighted loudness over 400 ms windows (the broadcast meters' way),
// its octave bands, where its spectrum sits and how much of it is noise rather than tones.
#pragma once

#include <array>
#include <filesystem>
#include <vector>

namespace Loudness {

// Octave bands from 31.5 Hz to 16 kHz.
inline constexpr std::array<double, 10> kOctaves{31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
using Bands = std::array<double, kOctaves.size()>;

struct Sound {
    int rate = 0;
    // Each channel's samples, scaled by the gain that the sound plays at.
    std::vector<std::vector<double>> channels;
};

// Empty when the file cannot be read.
Sound Read(const std::filesystem::path& path, double gain = 1);

// The level of a mean square in LUFS, the unit of K-weighted loudness.
double Lufs(double meanSquare);

// The loudness of 400 ms, and of each of its octave bands.
struct Level {
    double lufs = 0;
    Bands bands{};
};
// The loudest 400 ms anywhere, with silence before and after the sound.
Level Loudest(const Sound& sound);
// A typical 400 ms of a long sound: the median of the windows that start every 100 ms within it, and of each band.
Level Typical(const Sound& sound);

// In decibels below full scale.
double Peak(const Sound& sound);
// The share of the energy below a frequency, unweighted.
double ShareBelow(const Sound& sound, double hertz);
// The centre of gravity of the power spectrum, in hertz.
double SpectralCentre(const Sound& sound);
// The share of the energy in tones rather than noise: in the spectrum of each moment, the frequencies that stand 10 dB
// over the median of those around them. Near 1 for notes, even sliding ones; near 0.01 for white noise.
double ToneShare(const Sound& sound);

} // namespace Loudness
