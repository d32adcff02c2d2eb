/*
 * Lets the monkey loose on five editions and two platforms, ten runs in all, with a repeatable
 * seed drawn for each pairing.
 */
#include "journeys/robustness/Monkey.h"

using namespace testing;

namespace {

class MonkeyTest : public Monkey, public WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(MonkeyTest, NeverCrashesHangsComplainsOrLosesAGame) {
    const auto& [edition, platform] = GetParam();
    // Live launches the app straight away, so the options are set before it.
    options.edition = edition;
    options.platform = platform == "android" ? Host::RuntimePlatform::Android : Host::RuntimePlatform::Desktop;
    // A count of 1 gives "1 Alder desktop", whose characters seed the generator; the standard
    // fixes its output, so the same count repeats the same seed.
    const std::string name = fmt::format("{} {} {}", CountFromEnvironment("GOSTOP_SEED", 1), edition, platform);
    std::seed_seq seeds(name.begin(), name.end());
    Live(std::mt19937(seeds)(), CountFromEnvironment("GOSTOP_MONKEY_GAMES", 1));
}

INSTANTIATE_TEST_SUITE_P(Everywhere, MonkeyTest,
                         Combine(Values("Alder", "Birch", "Cedar", "Maple", "Willow"), Values("desktop", "android")),
                         [](const auto& info) { return std::get<0>(info.param) + '_' + std::get<1>(info.param); });

} // namespace
