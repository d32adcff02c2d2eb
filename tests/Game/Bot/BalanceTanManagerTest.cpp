/*
 * Checks how a prepared deal is chosen for a game, and whether the deals themselves are sound. The
 * fixture loads the shipped lists; most tests then replace them with small named ones, so that the
 * name of a pick reveals its list and position. Player data and settings are global state that the
 * tests set before picking, and the reason for a pick is read back from BotPanDefine. The last
 * tests examine the shipped lists, the generator and a simulated career.
 */
#include "Game/Bot/BalanceTanManager.h"

#include "Game/Data/GameData.h"
#include "deals/Career.h"
#include "deals/DealGenerator.h"
#include "engine/GostopRandom.h"
#include "engine/rules/CardLogicDeal.h"
#include "support/AppTest.h"

using namespace Gostop;
using namespace testing;
using enum BOT_TAN_TYPE;

namespace {

constexpr USER_PHASE kMe = USER_PHASE::MY;

// The player leads in the even ones.
BalanceTan ListOf(int count, const std::string& name) {
    BalanceTan list;
    for (int position = 0; position < count; ++position) {
        list.TAN.emplace_back().NAME = name + std::to_string(position);
        list.TAN.back().IS_PLAYER_SUN = position % 2 == 0 ? "1" : "0";
    }
    return list;
}

class BalanceTanManagerTest : public AppTest {
protected:
    void OnStarted() override {
        GameData::Init();
        Manager().LoadLocalTanData();
    }

    static BalanceTanManager& Manager() { return *BalanceTanManager::Instance(); }
    // The order matters: the normal list comes first and the low one second. UseLists(10) gives
    // normal0 to normal9 and low0 to low9.
    static void UseLists(int count) { Manager().balanceTanList = {ListOf(count, "normal"), ListOf(count, "low")}; }

    // With playCount fixed at 100, the number of wins is also the win rate in percent.
    static void SetPlayer(int level, int winsOfAHundred, int losingStreak = 0) {
        RemoteUserInfo& user = GameData::UserInfo();
        user.SetLevel(level);
        user.playCount = 100;
        user.recordUserInfo.SetTotalWin(winsOfAHundred);
        user.recordUserInfo.LosingStreak = losingStreak;
    }

    // Position -1 leaves the choice to the rules, and an empty name means that the cards are
    // shuffled.
    static std::string Pick(USER_PHASE first = kMe, int position = -1) {
        return Manager().GetBalanceTan(false, position, first).name;
    }
    static BOT_TAN_TYPE Kind() { return BotPanDefine::Instance().tanType; }
};

// The rows fix the precedence of the rules. Level 2 with nine losses in a row still gets a level
// deal, so the level range 2 to 4 comes before the losing streak. At level 50 the win-rate limit
// moves with the difficulty: 86 wins still get a deal on Low and 87 do not, against 79 and 80 for
// None and Middle, and 72 and 73 for High.
TEST_F(BalanceTanManagerTest, TheFirstRuleThatHoldsDecides) {
    using enum DIFFICULTY_LEVEL;
    const struct {
        int level;
        int wins;
        int losingStreak;
        DIFFICULTY_LEVEL difficulty;
        BOT_TAN_TYPE kind;
        const char* list;
    } cases[] = {
        {1, 100, 0, High, BalanceTanWinRate, "low"},
        {2, 100, 9, High, BalanceTanLevel, "low"},
        {3, 100, 0, High, BalanceTanLevel, "low"},
        {4, 100, 0, High, BalanceTanLevel, "normal"},
        {5, 100, 0, Low, Random, ""},
        {5, 100, 1, Low, BalanceTanLosing, "normal"},
        {5, 100, 2, Low, Random, ""},
        {5, 100, 3, Low, BalanceTanLosing, "normal"},
        {50, 86, 0, Low, BalanceTanWinRate, "normal"},
        {50, 87, 0, Low, Random, ""},
        {50, 79, 0, None, BalanceTanWinRate, "normal"},
        {50, 80, 0, Middle, Random, ""},
        {50, 72, 0, High, BalanceTanWinRate, "normal"},
        {50, 73, 0, High, Random, ""},
    };
    UseLists(10);
    // A streak of 1 meets the active condition and a streak of 2 the inactive one, which is why
    // the rows for 2 losses expect a shuffle.
    GameData::BotTanData() = {
        .minLevel = 2, .maxLevel = 4, .active = true, .conditionLosingList = {{1, 99, true}, {2, 99, false}}};
    for (const auto& [level, wins, losingStreak, difficulty, kind, list] : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} wins, {} lost in a row", level, wins, losingStreak));
        SetPlayer(level, wins, losingStreak);
        GameData::SettingData().DifficultyLevel.SetValue(difficulty);
        // For shuffled rows the prefix is empty and matches any name, so the check on tanName
        // below is what proves that no deal was chosen.
        EXPECT_THAT(Pick(), StartsWith(list));
        EXPECT_EQ(Kind(), kind);
        EXPECT_EQ(BotPanDefine::Instance().tanName.empty(), kind == Random);
    }
}

// Of ten deals the player leads the five even ones. Five picks must use up all five, as a repeat
// within a round would leave one out; twenty rounds show that the supply starts over.
TEST_F(BalanceTanManagerTest, ALongWinningRunKeepsDealingEveryDealThatThePlayerLeads) {
    UseLists(10);
    for (int round = 0; round < 20; ++round)
        ASSERT_THAT((std::array{Pick(), Pick(), Pick(), Pick(), Pick()}),
                    UnorderedElementsAre("low0", "low2", "low4", "low6", "low8"));
}

TEST_F(BalanceTanManagerTest, NoDealComesAgainUntilMostOfTheListHasBeenDealt) {
    UseLists(10);
    for (int round = 0; round < 20; ++round) {
        std::set<std::string> dealt;
        // The leaders alternate, so eight games take four of the five deals that each leader has.
        // The set swallows repeats, and one repeat would leave 7 names.
        for (int game = 0; game < 8; ++game)
            dealt.insert(Pick(kBothUsers[game % 2]));
        ASSERT_THAT(dealt, SizeIs(8));
    }
}

TEST_F(BalanceTanManagerTest, ShufflesWhenNoDealFitsTheLeader) {
    // A list of one holds just position 0, which the player leads, so the other side finds nothing
    // there, as in the empty list.
    for (const int count : {0, 1}) {
        UseLists(count);
        EXPECT_EQ(Pick(USER_PHASE::OTHER), "");
        EXPECT_EQ(Kind(), Random);
    }
}

TEST_F(BalanceTanManagerTest, ADeveloperMayFixTheDealOrAskForAShuffle) {
    UseLists(10);
    // Position 3 is a deal that the player does not lead, yet it is returned for kMe: a fixed
    // position overrides the leader. It also reads from the normal list.
    const auto record = Manager().GetBalanceTan(false, 3, kMe).record.value();
    EXPECT_EQ(record.GetString("NAME"), "normal3");
    EXPECT_EQ(record.GetLong("Seed"), 3);
    EXPECT_EQ(Kind(), CheatBalanceTan);

    // The request for a shuffle wins over the fixed position.
    EXPECT_FALSE(Manager().GetBalanceTan(true, 3, kMe).record);
    EXPECT_EQ(Kind(), Random);
    // The positions run from 0 to 9, so 10 is just past the end. Unlike -1, -2 is reported as an
    // error, and both end in a shuffle.
    EXPECT_EQ(Pick(kMe, 10) + Pick(kMe, -2), "");
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Load Index : 10"), HasSubstr("Load Index : -2")));
}

using MissingDealsTest = AppTest;

TEST_F(MissingDealsTest, EveryGameIsShuffled) {
    BalanceTanManager& manager = *BalanceTanManager::Instance();
    // The name has to be set before loading. This fixture is the plain AppTest, so no deals have
    // been loaded beforehand.
    manager.loadFileName = "Tan/Missing";
    manager.LoadLocalTanData();
    EXPECT_FALSE(manager.GetBalanceTan(false, -1, kMe).record);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("LoadLocalTanData Failed"), HasSubstr("initalize : false")));
}

// Deals the cards out by position and counts the months in each hand and on the floor. It is
// called for single deals and for whole lists, so the trace names the deal that fails.
void ExpectSoundDeal(const BalanceTanData& deal) {
    SCOPED_TRACE(deal.NAME);
    std::vector<Card> cards;
    std::set<CARD_INDEX> distinct;
    // The vector keeps the order of the deal for the lookups by position, while the set exposes a
    // card that occurs twice.
    for (const JsonDictionary& card : TanData(deal.ToJson()).ToJsonCardList().Items())
        distinct.insert(cards.emplace_back(card.GetInt("index")).Index);
    ASSERT_THAT(distinct, AllOf(SizeIs(kPlayingCardCount), Each(Lt(CARD_INDEX::BOMB))));

    std::map<std::pair<DECK_INDEX, CARD_MONTH>, int> held;
    for (int position = 0; position < CardLogicDeal::kDealtCount; ++position)
        ++held[{CardLogicDeal::DeckOfPosition(position, kMe), cards[position].Month()}];
    // Bonus cards have the month NONE, so this entry counts those lying on the floor.
    const int bonusOnFloor = held[{DECK_INDEX::SUB, CARD_MONTH::NONE}];
    const Card& replacement = cards[CardLogicDeal::kDealtCount];
    // The first card after the dealt ones takes the place of a bonus card on the floor. If the
    // floor has three cards of its month, the count becomes 4 and the last check fails. If it is a
    // bonus card itself, NONE rises from 1 to 2 and the next check fails.
    held[{DECK_INDEX::SUB, replacement.Month()}] += bonusOnFloor;
    EXPECT_LE((held[{DECK_INDEX::SUB, CARD_MONTH::NONE}]), 1);
    EXPECT_FALSE(cards.back().Bonus());
    // No hand, nor the floor after the replacement, may hold all four cards of a month.
    EXPECT_THAT(held, Each(Pair(_, Lt(4))));
}

TEST_F(BalanceTanManagerTest, TheShippedListsHoldSoundDealsForBothLeaders) {
    // UseLists is not called here, so these are the lists that OnStarted loaded.
    ASSERT_THAT(Manager().balanceTanList, SizeIs(2));
    for (const BalanceTan& list : Manager().balanceTanList) {
        for (const char* playerLeads : {"0", "1"})
            EXPECT_GE(std::ranges::count(list.TAN, playerLeads, &BalanceTanData::IS_PLAYER_SUN), 500);
        std::ranges::for_each(list.TAN, ExpectSoundDeal);
    }
}

TEST_F(BalanceTanManagerTest, TheGeneratorRepeatsASoundDealFromItsSeed) {
    // The generator is seeded again inside the lambda, so both calls start from the same state and
    // must give the same deal.
    const auto generate = [this] {
        app->Random().seed(1);
        return DealGenerator(BALANCE_TAN_TYPE::LowLevel).Generate(1).TAN.at(0);
    };
    const BalanceTanData deal = generate();
    ExpectSoundDeal(deal);
    EXPECT_EQ(generate().ToJson().ToString(), deal.ToJson().ToString());
}

TEST_F(BalanceTanManagerTest, ANewPlayerWinsNearlyEveryGameAndClimbsAtAGoodPace) {
    constexpr int kLevels = 12;
    GostopRandom::Instance().SetSeed(1);
    Career career(kLevels);
    career.Play();
    int games = 0;
    int wins = 0;
    for (const Career::LevelTally& level : career.Levels()) {
        games += level.games;
        wins += level.wins;
    }
    // For 12 levels this allows 48 to 180 games. With 100 games, the next check would need at
    // least 81 wins.
    EXPECT_THAT(games, AllOf(Ge(4 * kLevels), Le(15 * kLevels)));
    EXPECT_GT(wins, 0.8 * games);
}

} // namespace
