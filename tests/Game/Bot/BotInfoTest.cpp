/*
 * Tests the bot's decisions: which card it plays, and whether it goes on. Hands, floor and
 * captured piles are given as card indexes, and the bot reads them through the function passed to
 * SetPlayerDeck. Since many answers involve chance, the tests repeat the question and compare
 * either the set of answers or their frequency.
 */
#include "Game/Bot/BotInfo.h"

#include "Game/Data/GameData.h"
#include "support/AppTest.h"

#include <set>

using namespace Gostop;
using namespace testing;
using enum STRATEGY_BOT;

namespace {

// A card's month is its index divided by 4; 48 and 49 are bonus cards and 50 onwards dummies.
std::vector<Card> Cards(const std::vector<int>& indexes) {
    return {indexes.begin(), indexes.end()};
}

// How often, in percent, the answer is yes.
double Frequency(auto question) {
    // At 2000 trials a true rate of 30 percent strays by about 1 point (one standard deviation),
    // so the tolerance of 4 used below leaves ample room.
    constexpr int kTrials = 2000;
    int yes = 0;
    for (int trial = 0; trial < kTrials; ++trial)
        yes += question();
    return 100.0 * yes / kTrials;
}

using BotInfoTest = AppTest;

TEST_F(BotInfoTest, SkillAndStrategiesGrowWithTheLevel) {
    const std::tuple<int, double, int> cases[] = {{1, 1.00, 2},    {5, 12.90, 7},   {9, 30.18, 10},  {10, 68.77, 10},
                                                  {11, 70.43, 11}, {20, 86.55, 11}, {30, 96.59, 11}, {32, 100, 11}};
    for (const auto& [level, skill, strategies] : cases) {
        const BotInfo bot(level, -1);
        EXPECT_NEAR(bot.GetStrategyPercent(), skill, 0.01) << level;
        // The limit is exclusive: both 11.4 and 12 would round up to 12 and give 11 strategies.
        EXPECT_EQ(std::ceil(BotInfo::GetStrategyMaxLevel(level)) - 1, strategies) << level;
        EXPECT_EQ(std::ranges::count(bot.GetDebugStrategy(), '\n'), level < 10 ? 0 : strategies) << level;
    }
    // An explicit skill of 0 overrides level 30, and a negative level gives 0 instead of a
    // negative skill.
    EXPECT_EQ(BotInfo(30, 0).GetStrategyPercent(), 0);
    EXPECT_EQ(BotInfo(-5, -1).GetStrategyPercent(), 0);

    // The smaller factor cuts level 10 from ten strategies to the first two.
    GameData::BotBalanceData().cardSelectionStrategyFormula = 0.05f;
    EXPECT_EQ(BotInfo(10, -1).GetDebugStrategy(), "초출\n보너스피\n");
}

TEST_F(BotInfoTest, PlaysTheFirstStrategyThatHasACard) {
    struct Case {
        STRATEGY_BOT strategy;
        std::set<int> played;
        std::vector<int> hand;
        std::vector<int> floor{};
        std::vector<int> myCaptured{};
        std::vector<int> otherCaptured{};
    };
    // Several hands also suit a later strategy, which proves the order. In the BOMB row 12 would
    // match the three cards of month 3 on the floor, yet 0, 1, 2, 4 and 5 are played. In the FIX
    // row 8 and 9 stay in hand because 10 and 11 lie in different captured piles, whereas 2 and 3,
    // like 6 and 7, lie together.
    const Case cases[] = {
        {CHOCHUL, {4, 8}, {0, 1, 2, 4, 8, 12, 20, 48}, {3, 5, 9, 10, 13, 14, 15}},
        {BONUS, {48}, {0, 1, 2, 48}, {3}},
        {BOMB, {0, 1, 2, 4, 5}, {0, 1, 2, 4, 5, 12}, {3, 6, 7, 13, 14, 15}},
        {FIX_BBUK, {12}, {0, 1, 2, 12}, {13, 14, 15}},
        {SHAKE, {0, 1, 2}, {0, 1, 2, 4, 5}, {}, {6, 7}},
        {FIX, {0, 1, 4, 5}, {0, 1, 4, 5, 8, 9, 50}, {}, {2, 3, 10}, {6, 7, 11}},
        {WILD, {50, 51}, {4, 50, 51}},
        {DROP_Yoeul, {4, 32}, {0, 4, 9, 14, 32}},
        {DROP_Ddi, {9}, {0, 9, 14}},
        {DROP_Fee_OnePoint, {14, 41}, {0, 14, 41}},
        {DROP_Gwang, {0, 8}, {0, 8}},
    };
    // Full skill keeps the random fallback out of the results.
    BotInfo bot(30, 100);
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.strategy));
        bot.SetPlayerDeck([&] {
            return BotView{Cards(test.hand), Cards(test.floor), Cards(test.myCaptured), Cards(test.otherCaptured)};
        });
        std::set<int> played;
        // Equally good cards are chosen by chance. With five of them at equal odds, 60 trials miss
        // a given one with a probability of about 0.0000015.
        for (int trial = 0; trial < 60; ++trial) {
            const BotPriority choice = bot.GetSelectHandCard().value();
            ASSERT_EQ(choice.strategyType, test.strategy);
            played.insert(ToNumber(choice.cardInfo.Index));
        }
        EXPECT_EQ(played, test.played);
    }
}

TEST_F(BotInfoTest, FallsBackOnAnyCard) {
    // Measures how often the bot gives up on strategies. Level 9 does so even at full skill, and
    // at level 10 a skill of 70 leaves 30 percent to chance.
    const auto atRandom = [](int level, float skill, const std::vector<int>& hand) {
        BotInfo bot(level, skill);
        bot.SetPlayerDeck([&] { return BotView{Cards(hand), Cards({5}), {}, {}}; });
        return Frequency([&] { return bot.GetSelectHandCard().value().strategyType == RANDOM; });
    };
    EXPECT_EQ(atRandom(9, 100, {0, 4}), 100);
    EXPECT_EQ(atRandom(10, 0, {0, 4}), 100);
    EXPECT_NEAR(atRandom(10, 70, {0, 4}), 30, 4);
    EXPECT_EQ(atRandom(10, 100, {0, 8}), 100) << "level 10 does not yet know how to drop a bright";
}

TEST_F(BotInfoTest, PlaysNothingWithoutASeatOrCards) {
    BotInfo bot(30, 100);
    EXPECT_FALSE(bot.GetSelectHandCard());
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("SelectHandCard Deck Is Null")));
    // A seat with no cards also gives no choice, but it is a different case from having no deck
    // function at all.
    bot.SetPlayerDeck([] { return BotView(); });
    EXPECT_FALSE(bot.GetSelectHandCard());
}

TEST_F(BotInfoTest, GoesOnWhileTheAdversaryIsFarBehind) {
    BotInfo bot(1, -1);
    // With 0 as the first argument, the second takes the answer from certain at 2 through about 80
    // percent at 3 to never at 4. A first argument of 1 stops the bot even when the second is 0.
    EXPECT_EQ(Frequency([&] { return bot.GetFlagGoStop(0, 2); }), 100);
    EXPECT_NEAR(Frequency([&] { return bot.GetFlagGoStop(0, 3); }), 80, 4);
    EXPECT_EQ(Frequency([&] { return bot.GetFlagGoStop(0, 4); }), 0);
    EXPECT_EQ(Frequency([&] { return bot.GetFlagGoStop(1, 0); }), 0);
}

} // namespace
