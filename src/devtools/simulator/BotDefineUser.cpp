/*
 * Renders one side's tally as text for the result file, as pairs of counts and a win percentage.
 */
#include "devtools/simulator/BotDefineUser.h"

Gostop::JsonDictionary BotDefineUser::GetPlayData(int totalPlayCount) const {
    // For the decisions the first number is the yes count and the second the times asked, so 2
    // stops out of 5 read as 2/5. For the eaten cards the two are separate choices, A and B.
    const auto both = [](int first, int second) { return fmt::format("{0}/{1}", first, second); };
    return {{"Level(Strategy %)", fmt::format("{0}({1})", botInfo.GetAiLevel(), botInfo.GetStrategyPercent())},
            {"Result(%)", fmt::format("{0}({1})", winCount, GetPercent(winCount, totalPlayCount))},
            {"Eat Card A/B", both(eatCardTypeA, eatCardTypeB)},
            {"Gukjin Move", both(gukjinMove, gukjinTotalCount)},
            {"Shake", both(shakeTrueCount, shakeTotalCount)},
            {"FourCard Stop", both(fourCardStopCount, fourCardTotalCount)},
            {"1.TotalGoStopCount", both(stopTotalCount, resultGoStopTotalCount)},
            {"2.GoBackCount", both(otherGoBakStopCount, otherGoBakTotalCount)},
            {"3.GoUnderTwoScore", both(otherUnderScoreTwoStopCount, otherUnderScoreTwoTotal)},
            {"4.GoUnderThreeScore", both(otherUnderScoreThreeStopCount, otherUnderScoreThreeTotal)},
            {"5.OtherConditionStop", both(otherDefaultStopCount, otherDefaultTotalCount)}};
}

std::string BotDefineUser::GetPercent(int value1, int value2) {
    // The 100.0 makes this a floating-point division: 3 of 8 gives 37.500%. value2 must not be
    // zero, which BotRun ensures by asking for at least one game.
    return fmt::format("{0:.3f}%", 100.0 * value1 / value2);
}
