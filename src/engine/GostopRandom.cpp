/*
 * Produces the program's random numbers by stepping one shared seed, so the order of draws decides
 * every later result.
 */
#include "engine/GostopRandom.h"

#include <fmt/chrono.h>

#include <cmath>

namespace Gostop {

namespace {

constexpr std::uint64_t kMultiplier = 9301;
constexpr std::uint64_t kIncrement = 58598;
constexpr std::uint64_t kModulus = 233280;

// The local date and time down to ten microseconds, read as one 19-digit number.
std::uint64_t ClockSeed() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto second = floor<seconds>(now);
    // Fourteen digits of date and time plus five of fraction, padded with zeros, fit in 64 bits.
    return std::stoull(
        fmt::format("{:%Y%m%d%H%M%S}{:05}", fmt::localtime(system_clock::to_time_t(second)), (now - second) / 10us));
}

} // namespace

GostopRandom& GostopRandom::Instance() {
    static GostopRandom instance(ClockSeed());
    return instance;
}

int GostopRandom::Rand(int minInclusive, int maxExclusive) {
    return Instance().RandomRange(minInclusive, maxExclusive - 1);
}

float GostopRandom::Random() {
    // From seed 0 the next seed is 58598, and 58598 / 233280 gives about 0.251.
    m_seed = (m_seed * kMultiplier + kIncrement) % kModulus;
    return static_cast<float>(m_seed) / static_cast<float>(kModulus);
}

int GostopRandom::RandomRange(int min, int max) {
    // Widened to 64 bits so that a wide range cannot overflow. For 0 to 47 the count is 48, and a
    // draw of 0.251 gives 12.
    const auto count = static_cast<float>(std::int64_t{max} - min + 1);
    return static_cast<int>(std::floor(Random() * count + static_cast<float>(min)));
}

} // namespace Gostop
