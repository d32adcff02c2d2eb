/*
 * Checks how amounts are cut to their highest groups of four digits, written with Korean units, or
 * split by thousands.
 */
#include "framework/util/MoneyString.h"

#include <gtest/gtest.h>

using Vosk::Utill::MoneyString;
using enum Vosk::Utill::eSTRMONEY_TYPE;

namespace {

// Its magnitude does not fit the type, so code that simply negates a negative amount would
// overflow on it.
constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();

TEST(MoneyString, WritesTheHighestGroupsWithTheirUnits) {
    // The div field counts groups from the highest one down. Empty groups are counted but not
    // written: 100,001,234 with 2 gives only 1억, while 100,000,001 with 3 reaches the final 1.
    const struct {
        std::int64_t money;
        int div;
        bool space;
        Vosk::Utill::eSTRMONEY_TYPE type;
        std::string_view text;
    } cases[] = {
        {0, 2, true, GOLD, "0냥"},
        {1234, 2, true, GOLD, "1234냥"},
        {10'000, 2, true, GOLD, "1만냥"},
        {12'345'678, 1, true, GOLD, "1234만냥"},
        {123'456'789, 2, false, GOLD, "1억2345만냥"},
        {100'001'234, 2, true, GOLD, "1억냥"},
        {100'000'001, 3, true, GOLD, "1억 1냥"},
        {1'234'567'890'123, 2, true, GOLD, "1조 2345억냥"},
        {-123'456'789, 2, true, GOLD, "-1억 2345만냥"},
        {99'999'999, 2, true, COUNT, "9999만 9999개"},
        {10'000'000'000'000'000, 2, true, COIN, "1경코인"},
        {123'456, 3, true, NONE, "12만 3456"},
        {-5, 0, true, NONE, "-0"},
        {kLowest, 2, true, NONE, "-922경 3372조"},
        {1234, 2, true, Vosk::Utill::eSTRMONEY_TYPE(7), "1234"},
    };
    for (const auto& [money, div, space, type, text] : cases)
        EXPECT_EQ(MoneyString::getDivMoneyString(money, div, space, type), text);
}

TEST(MoneyString, CutsOffLowGroupsAndSeparatesThousands) {
    // Low groups are dropped, not zeroed: 1|2345|6789 keeps 1|2345, which is 12,345. An amount
    // with no more groups than asked for comes back whole.
    EXPECT_EQ(MoneyString::getDivMoney(123'456'789, 2), 12'345);
    EXPECT_EQ(MoneyString::getDivMoney(-12'345, 2), -12'345);
    EXPECT_EQ(MoneyString::getDivMoney(12'345, 0), 0);
    EXPECT_EQ(MoneyString::getDivMoney(kLowest, 1), -922);

    EXPECT_EQ(MoneyString::getNumberSeparator(0), "0");
    EXPECT_EQ(MoneyString::getNumberSeparator(-123'456), "-123,456");
    EXPECT_EQ(MoneyString::getNumberSeparator(kLowest), "-9,223,372,036,854,775,808");
}

} // namespace
