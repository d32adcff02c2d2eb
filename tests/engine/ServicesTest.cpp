/*
 * Checks the random generator, the log and saturating arithmetic, which need no game table. The
 * shared generator, the log level and the clock are global state: tests seed the first before use
 * and put the other two back afterwards.
 */
#include "engine/GostopRandom.h"
#include "engine/LogCapture.h"
#include "engine/LogicLog.h"
#include "engine/Saturating.h"

#include <gmock/gmock.h>

namespace Gostop::Testing {
namespace {

using testing::ElementsAre;

TEST(GostopRandom, FollowsItsRecurrenceAndCoversTheWholeRange) {
    GostopRandom random(0);
    // From seed 0 the first state is 58598, and the number returned is that state divided by
    // 233280.
    EXPECT_EQ(random.Random(), 58598.0f / 233280.0f);
    EXPECT_EQ(random.Seed(), 58598u);

    GostopRandom::Instance().SetSeed(1);
    std::set<int> seen;
    for (int draw = 0; draw < 2000; ++draw)
        seen.insert(GostopRandom::Rand(-10, 11));
    // The upper bound is excluded: -10 to 10 is 21 values.
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(*seen.begin(), -10);
    EXPECT_EQ(GostopRandom::Rand(0), 0);
}

TEST(GostopRandom, ShuffleDrawsOnceLessThanThereAreElements) {
    GostopRandom::Instance().SetSeed(0);
    std::vector one{1}, two{1, 2};
    GostopUtil::Shuffle(one);
    GostopUtil::Shuffle(two);
    EXPECT_THAT(two, ElementsAre(2, 1));
    // One step from seed 0 in total: the single element drew nothing and the pair drew once.
    EXPECT_EQ(GostopRandom::Instance().Seed(), 58598u);
}

TEST(GostopLog, EngineLinesHaveAThresholdOfTheirOwn) {
    LogCapture log;
    GostopLog::Log(LOGLEVEL::INFO, "dropped {0}", 1);
    const LOGLEVEL before = std::exchange(GostopLog::LogLevel, LOGLEVEL::VERBOSE);
    LogicLog::LogInfo("dropped");
    // Without arguments the text is not formatted, so its braces survive. The LogInfo before it is
    // dropped even at VERBOSE, because LogicLog does not follow this level.
    GostopLog::Log(LOGLEVEL::DEBUG, "as it stands {0}");
    LogicLog::LogCrit("{0} {1}", LOGLEVEL::INFO, 2);
    GostopLog::LogLevel = before;
    EXPECT_THAT(log.Take(), ElementsAre("[DEBUG]as it stands {0}", "[CRITICAL][LOGIC]INFO 2"));
}

TEST(GostopLog, StampsLinesWithTheTime) {
    // One day and 7089 ms, so the line must end its time in 07.089. Hours and minutes depend on
    // the time zone and are left open.
    const auto clock = std::exchange(
        GostopLog::Now, [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(86'407'089)); });
    std::string written;
    const int ticket = GostopLog::WriteMessage.Add([&](const std::string& line) { written = line; });
    GostopLog::LogWarn("text");
    // The handler refers to a local string, so it must be removed before the test ends.
    GostopLog::WriteMessage.Remove(ticket);
    GostopLog::Now = clock;
    EXPECT_THAT(written, testing::MatchesRegex(R"(\[[0-9]{2}:[0-9]{2}:07\.089\]\[WARN\]text)"));
}

TEST(Saturating, StopsAtTheLimits) {
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(SaturatingSub(0, INT32_MIN), INT32_MAX);
    EXPECT_EQ(SaturatingSub(INT32_MIN, 1), INT32_MIN);
    EXPECT_EQ(SaturatingMul(INT64_MAX, -2), INT64_MIN);
    // The product is 2^32, which would wrap to 0 in 32 bits.
    EXPECT_EQ(SaturatingMul(-65536, -65536), INT32_MAX);
    EXPECT_EQ(SaturatingCast<int>(INT64_MIN), INT32_MIN);
}

} // namespace
} // namespace Gostop::Testing
