/*
 * Measures how loud a sound is and where its energy lies. Read decodes a file into one row of
 * samples per channel, which the measures then take. Loudest and Typical go through Heard, which
 * K-weights the channels and keeps a running sum of their energy, and give a level with its octave
 * bands. Peak, ShareBelow, SpectralCentre and ToneShare work on the unweighted samples. The
 * figures by frequency come from PowerSpectrum, whose bins Frequency turns into hertz.
 */
#include "support/Loudness.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>
#include <sndfile.hh>
#include <span>

namespace Loudness {
namespace {

// At 48000 samples a second a window is 19200 samples and a hop 4800, so four hops make a window.
constexpr double kWindowSeconds = 0.4;
constexpr double kHopSeconds = 0.1;

// The power of each frequency from 0 to half the rate, of a stretch of samples padded to a power of two. The powers
// add up to the stretch's energy, so that a band's share is its share of what is heard.
std::vector<double> PowerSpectrum(std::span<const double> samples) {
    // A radix-2 transform, on real and imaginary parts kept apart: the debug builds multiply complex numbers slowly.
    const std::size_t size = std::bit_ceil(samples.size());
    // 4800 samples become 8192, the rest being zeros. These add no energy and only make the bins
    // finer.
    std::vector<double> real(samples.begin(), samples.end()), imaginary(size);
    real.resize(size);
    // Puts the samples in bit-reversed order, which the transform in place needs. j counts like i
    // but carries from the top bit down: for a size of 8 it runs 4, 2, 6, 1 and so on.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j |= bit;
        // Swaps a pair once and not back again. The imaginary parts are still zero and need no
        // swap.
        if (i < j)
            std::swap(real[i], real[j]);
    }
    // One table for the longest length serves the shorter ones too, which take every step-th
    // entry: of 8 samples, length 4 uses entries 0 and 2.
    std::vector<double> cosines(size / 2), sines(size / 2);
    for (std::size_t k = 0; k < size / 2; ++k) {
        cosines[k] = std::cos(2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size));
        sines[k] = -std::sin(2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size));
    }
    // Joins neighbouring transforms of half the length into one, until a single one covers
    // everything. The odd results are written before the even ones, as they need the old even
    // value.
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const std::size_t half = length / 2, step = size / length;
        for (std::size_t start = 0; start < size; start += length) {
            for (std::size_t k = 0; k < half; ++k) {
                const std::size_t even = start + k, odd = even + half;
                const double c = cosines[k * step], s = sines[k * step];
                const double oddReal = real[odd] * c - imaginary[odd] * s;
                const double oddImaginary = real[odd] * s + imaginary[odd] * c;
                real[odd] = real[even] - oddReal;
                imaginary[odd] = imaginary[even] - oddImaginary;
                real[even] += oddReal;
                imaginary[even] += oddImaginary;
            }
        }
    }
    std::vector<double> power(size / 2 + 1);
    // The upper half of a real signal's spectrum mirrors the lower, so its power is counted by
    // doubling. The first and the last bin have no mirror image and count once. Dividing by the
    // size makes the sum equal the energy of the samples.
    for (std::size_t k = 0; k < power.size(); ++k)
        power[k] = (real[k] * real[k] + imaginary[k] * imaginary[k]) * (k == 0 || k == size / 2 ? 1.0 : 2.0) /
                   static_cast<double>(size);
    return power;
}

// The last bin lies at half the rate. With 4097 bins at 48000 Hz, neighbours are 48000 / 8192 =
// 5.86 Hz apart.
double Frequency(std::size_t bin, std::size_t bins, int rate) {
    return static_cast<double>(bin) * rate / (2.0 * static_cast<double>(bins - 1));
}

// The energy of each octave band of a power spectrum.
Bands OctavesOf(const std::vector<double>& power, int rate) {
    Bands bands{};
    std::size_t band = 0;
    // One pass is enough because the frequencies rise with k, and it needs kOctaves in rising
    // order as well. A band reaches from its centre divided by the root of 2 up to its centre
    // times that root, about 707 to 1414 Hz around 1000. What falls outside the bands is dropped.
    for (std::size_t k = 0; k < power.size() && band < kOctaves.size(); ++k) {
        const double hertz = Frequency(k, power.size(), rate);
        while (band < kOctaves.size() && hertz >= kOctaves[band] * std::numbers::sqrt2)
            ++band;
        if (band < kOctaves.size() && hertz >= kOctaves[band] / std::numbers::sqrt2)
            bands[band] += power[k];
    }
    return bands;
}

// A second-order filter. Only two feedback coefficients are kept, as the leading one is taken to
// be 1, so whoever fills it in must have divided by it.
struct Biquad {
    std::array<double, 3> b;
    std::array<double, 2> a;

    std::vector<double> Apply(std::vector<double> samples) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : samples) {
            const double y = b[0] * sample + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
            // The raw sample must be stored before y overwrites it, since the next two steps need
            // the input and the output apart.
            x2 = std::exchange(x1, sample);
            y2 = std::exchange(y1, y);
            sample = y;
        }
        return samples;
    }
};

// The two stages of the K-weighting at any rate: the head's lift of the highs, then the cut of the lows.
std::vector<double> KWeighted(const std::vector<double>& samples, int rate) {
    // The tangent fits the corner frequency to the sample rate, which is why the coefficients are
    // worked out here and not fixed for one rate. The shelf lifts the highs by about 4 dB, a
    // factor of 1.58.
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double shelfQ = 0.7071752369554196;
    const double high = std::pow(10, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    const Biquad shelf{{(high + band * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                        2 * (shelfK * shelfK - high) / shelfA0,
                        (high - band * shelfK / shelfQ + shelfK * shelfK) / shelfA0},
                       {2 * (shelfK * shelfK - 1) / shelfA0, (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0}};
    const double cutK = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double cutQ = 0.5003270373238773;
    const double cutA0 = 1 + cutK / cutQ + cutK * cutK;
    // The weights 1, -2, 1 add up to zero, so a constant offset in the recording does not count as
    // loudness.
    const Biquad cut{{1, -2, 1}, {2 * (cutK * cutK - 1) / cutA0, (1 - cutK / cutQ + cutK * cutK) / cutA0}};
    return cut.Apply(shelf.Apply(samples));
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // Reorders the values, hence the parameter by value. Of an even count the upper middle one is
    // taken: 1, 2, 3, 4 gives 3.
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

std::size_t Length(const Sound& sound) {
    return sound.channels.empty() ? 0 : sound.channels.front().size();
}

} // namespace

Sound Read(const std::filesystem::path& path, double gain) {
    SndfileHandle file(path.c_str());
    // A file that cannot be opened gives a Sound without channels.
    if (file.error() || file.channels() <= 0)
        return {};
    std::vector<float> interleaved(static_cast<std::size_t>(file.frames() * file.channels()));
    // Fewer frames may be read than the file announces, and the unread rest must not pass for
    // silence.
    interleaved.resize(static_cast<std::size_t>(file.readf(interleaved.data(), file.frames()) * file.channels()));
    Sound sound{.rate = file.samplerate(), .channels = std::vector<std::vector<double>>(file.channels())};
    // Samples of the channels alternate in the file: in stereo, 0, 2, 4 go to the first channel
    // and 1, 3, 5 to the second.
    for (std::size_t i = 0; i < interleaved.size(); ++i)
        sound.channels[i % sound.channels.size()].push_back(gain * interleaved[i]);
    return sound;
}

double Lufs(double meanSquare) {
    // The floor keeps the logarithm finite, so silence gives -200.691. A mean square of 0.1 gives
    // -10.691.
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20));
}

namespace {

// A sound as the meter hears it: K-weighted, with a window of silence before and after, and its energy summed over
// the channels up to each sample.
struct Heard {
    int rate;
    std::size_t window;
    std::vector<std::vector<double>> channels;
    std::vector<double> energy;

    // The silence lets a window hold a sound shorter than itself whole, and leaves room for the
    // filters to ring out. The original samples therefore start at index window.
    explicit Heard(const Sound& sound)
        : rate(sound.rate), window(static_cast<std::size_t>(std::lround(kWindowSeconds * sound.rate))) {
        for (const auto& channel : sound.channels) {
            std::vector<double> padded(window);
            padded.insert(padded.end(), channel.begin(), channel.end());
            padded.resize(padded.size() + window);
            channels.push_back(KWeighted(padded, sound.rate));
        }
        const std::size_t length = channels.empty() ? 0 : channels.front().size();
        // One entry more than there are samples, with energy[0] = 0. The energy of a window is
        // then the difference of two entries, however long it is.
        energy.resize(length + 1);
        for (std::size_t i = 0; i < length; ++i) {
            double sum = 0;
            for (const auto& channel : channels)
                sum += channel[i] * channel[i];
            energy[i + 1] = energy[i] + sum;
        }
    }

    // Of the window that starts at a sample.
    double MeanSquare(std::size_t start) const { return (energy[start + window] - energy[start]) / window; }

    // The energy of each band of a stretch.
    Bands BandsOf(std::size_t start, std::size_t length) const {
        Bands sum{};
        for (const auto& channel : channels) {
            const Bands bands = OctavesOf(PowerSpectrum(std::span(channel).subspan(start, length)), rate);
            std::ranges::transform(sum, bands, sum.begin(), std::plus{});
        }
        return sum;
    }

    // Bands are divided by the window's length, so they must hold the energy of exactly one window
    // to be on the scale of meanSquare. The lambda's energy is that of one band and hides the
    // member.
    Level LevelOf(double meanSquare, Bands bands) const {
        std::ranges::transform(bands, bands.begin(), [&](double energy) { return Lufs(energy / window); });
        return {Lufs(meanSquare), bands};
    }
};

} // namespace

Level Loudest(const Sound& sound) {
    const Heard heard(sound);
    if (heard.channels.empty())
        return {};
    std::size_t loudest = 0;
    // Tries a window at every sample, which the running sum makes cheap, and keeps the first of
    // equal ones. The last start still has its end inside energy. Only the winner's spectrum is
    // worked out afterwards.
    for (std::size_t start = 0; start + heard.window < heard.energy.size(); ++start)
        if (heard.MeanSquare(start) > heard.MeanSquare(loudest))
            loudest = start;
    return heard.LevelOf(heard.MeanSquare(loudest), heard.BandsOf(loudest, heard.window));
}

Level Typical(const Sound& sound) {
    const Heard heard(sound);
    const auto hop = static_cast<std::size_t>(std::lround(kHopSeconds * sound.rate));
    const std::size_t perWindow = heard.window / hop;
    // A window's bands are those of its stretches of 100 ms, which saves transforming each window whole.
    std::vector<Bands> stretches;
    // Covers the sound without the silence around it, in whole hops, and drops a shorter rest. One
    // second at 48000 gives 10 stretches and so 7 windows.
    for (std::size_t start = heard.window; start + hop <= heard.window + Length(sound); start += hop)
        stretches.push_back(heard.BandsOf(start, hop));
    // Too short for a single whole window, so the padded measure has to serve.
    if (stretches.size() < perWindow)
        return Loudest(sound);
    std::vector<double> levels;
    std::array<std::vector<double>, kOctaves.size()> bands;
    for (std::size_t i = 0; i + perWindow <= stretches.size(); ++i) {
        Bands sum{};
        for (std::size_t j = i; j < i + perWindow; ++j)
            std::ranges::transform(sum, stretches[j], sum.begin(), std::plus{});
        // The stretches added up cover the same samples as this window, so the bands and the level
        // belong together.
        const Level level = heard.LevelOf(heard.MeanSquare(heard.window + i * hop), sum);
        levels.push_back(level.lufs);
        for (std::size_t band = 0; band < kOctaves.size(); ++band)
            bands[band].push_back(level.bands[band]);
    }
    // A median is hardly moved by a few loud hits or pauses. Each band has a median of its own, so
    // the bands need not come from the same window.
    Level typical{Median(levels), {}};
    std::ranges::transform(bands, typical.bands.begin(), Median);
    return typical;
}

double Peak(const Sound& sound) {
    double peak = 0;
    for (const auto& channel : sound.channels)
        for (const double sample : channel)
            peak = std::max(peak, std::abs(sample));
    // In decibels relative to a sample of 1: a peak of 0.5 gives -6.02, and silence gives -200
    // instead of minus infinity.
    return 20 * std::log10(std::max(peak, 1e-10));
}

double ShareBelow(const Sound& sound, double hertz) {
    double below = 0, all = 0;
    for (const auto& channel : sound.channels) {
        const auto power = PowerSpectrum(channel);
        for (std::size_t k = 0; k < power.size(); ++k)
            (Frequency(k, power.size(), sound.rate) < hertz ? below : all) += power[k];
    }
    // The channels are pooled by energy, so a loud one weighs more than a quiet one. Silence gives
    // 0.
    return below / std::max(below + all, 1e-20);
}

double SpectralCentre(const Sound& sound) {
    double moment = 0, all = 0;
    for (const auto& channel : sound.channels) {
        const auto power = PowerSpectrum(channel);
        for (std::size_t k = 0; k < power.size(); ++k) {
            moment += Frequency(k, power.size(), sound.rate) * power[k];
            all += power[k];
        }
    }
    // The mean frequency weighted by power: one part at 100 Hz and three at 500 give 400.
    return moment / std::max(all, 1e-20);
}

double ToneShare(const Sound& sound) {
    constexpr std::size_t kFrame = 1024;
    constexpr std::ptrdiff_t kAround = 24;
    constexpr double kLowest = 100, kHighest = 16000, kOverItsSurroundings = 10;
    double tones = 0, all = 0;
    for (const auto& channel : sound.channels) {
        // Frames overlap by half, so that what the fade below weakens at one frame's edge is near
        // the middle of the next. A channel shorter than a frame adds nothing.
        for (std::size_t start = 0; start + kFrame <= channel.size(); start += kFrame / 2) {
            std::vector<double> frame(kFrame);
            // Fades the frame in and out, as hard edges would spread a tone over many bins and
            // hide it.
            for (std::size_t i = 0; i < kFrame; ++i)
                frame[i] = channel[start + i] * std::pow(std::sin(std::numbers::pi * (i + 0.5) / kFrame), 2);
            const auto power = PowerSpectrum(frame);
            const auto bins = std::ssize(power);
            for (std::ptrdiff_t k = 0; k < bins; ++k) {
                const double hertz = Frequency(k, power.size(), sound.rate);
                // Bins outside the range count neither as tone nor in the total.
                if (hertz < kLowest || hertz > kHighest)
                    continue;
                // Up to 49 bins with k in the middle, fewer at the ends of the spectrum.
                const std::vector<double> around(power.begin() + std::max<std::ptrdiff_t>(k - kAround, 0),
                                                 power.begin() + std::min(k + kAround + 1, bins));
                all += power[k];
                // A narrow peak hardly moves the median around it and so stands out, while in even
                // noise the neighbours are about as strong as the bin itself.
                if (power[k] > kOverItsSurroundings * Median(around))
                    tones += power[k];
            }
        }
    }
    return tones / std::max(all, 1e-20);
}

} // namespace Loudness
