// The one pseudo-random generator of the program: linear congruential, seeded from the local clock.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Gostop {

class GostopRandom {
public:
    static GostopRandom& Instance();

    // 0 to maxExclusive - 1.
    static int Rand(int maxExclusive) { return Rand(0, maxExclusive); }
    static int Rand(int minInclusive, int maxExclusive);

    explicit GostopRandom(std::uint64_t seed) : m_seed(seed) {}

    // At least 0 and below 1.
    float Random();
    // Both ends are inclusive.
    int RandomRange(int min, int max);

    // For tests and tools that replay a run; the game never reseeds.
    void SetSeed(std::uint64_t seed) { m_seed = seed; }
    std::uint64_t Seed() const { return m_seed; }

private:
    std::uint64_t m_seed;
};

namespace GostopUtil {

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count)
        std::swap(list[GostopRandom::Rand(count)], list[count - 1]);
}

} // namespace GostopUtil

} // namespace Gostop
