/*
 * Plays whole games at each of the three speeds, and abandons others at random moments, checking
 * what the table shows against the engine. Both tests take their seed from GOSTOP_SEED, so a run
 * can be repeated with the seed that failed, and both wait for the player's turn before they
 * begin.
 */
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/cards/CardConst.h"
#include "host/Clock.h"
#include "journeys/JourneyTest.h"

using namespace Gostop;
using namespace testing;

namespace {

class WholeGamesTest : public JourneyTest, public WithParamInterface<std::pair<GAME_SPEED, float>> {};

TEST_P(WholeGamesTest, TheTableShowsTheEnginesGameAtEveryTurn) {
    const auto [speed, timeFactor] = GetParam();
    // Adding the speed's number gives each speed a seed of its own, so the three runs do not share
    // one.
    options.seed = CountFromEnvironment("GOSTOP_SEED", 1) + ToNumber(speed);
    OpenTable();
    ASSERT_TRUE(WaitForMyTurn());
    GameData::SettingData().Speed.SetValue(speed);
    EXPECT_EQ(CardConst::Speed(), timeFactor);
    EXPECT_TRUE(PlayGames(CountFromEnvironment("GOSTOP_TABLE_GAMES", 3)));
    Snap("game-over");
}

INSTANTIATE_TEST_SUITE_P(Speeds, WholeGamesTest,
                         Values(std::pair(GAME_SPEED::FAST, 0.6F), std::pair(GAME_SPEED::NORMAL, 0.8F),
                                std::pair(GAME_SPEED::SLOW, 1.0F)));

using AbandonedGameTest = JourneyTest;

TEST_F(AbandonedGameTest, ANewGameAtAnyMomentClearsTheTableAndDealsOnce) {
    options.seed = CountFromEnvironment("GOSTOP_SEED", 1);
    OpenTable();
    int deals = 0;
    FromLogic::Instance()->RegistReceiver(LOGIC_MSG::NTF_CARD_SHUFFLE, [&](const JsonDictionary&) { ++deals; });
    ASSERT_TRUE(WaitForMyTurn());

    // Some moments fall within a frame or two of the last request, some within the deal, and some anywhere in a game.
    constexpr double kSpans[] = {0.1, 4, 15, 60};
    // The moments come from the game's own seed, so the same seed abandons the games after the
    // same spans.
    std::mt19937 moments(*options.seed);
    const auto playFor = [&](double span) {
        const double until = Host::Clock::Time() + std::uniform_real_distribution(0.0, span)(moments);
        return PlayUntil([until] { return Host::Clock::Time() >= until; });
    };
    for (int round = 0; round < CountFromEnvironment("GOSTOP_ABANDONED_GAMES", 12); ++round) {
        // An even round asks for a game just before the wait, so the request below may follow it
        // within a tenth of a second. An odd round abandons the game in which the round before
        // reached its turn.
        if (round % 2 == 0)
            ReqLogic::ReqNewGame();
        ASSERT_TRUE(playFor(kSpans[moments() % std::size(kSpans)]));
        ReqLogic::ReqNewGame();
        // Cleared after the request, so deals of the abandoned game do not count. The new deal
        // must therefore be announced after the request has returned.
        deals = 0;
        // Each game that ends before the turn brings one more deal: with a count of 5 here and 6
        // later, two deals are due.
        const int gamesBefore = GameData::UserInfo().playCount;
        ASSERT_TRUE(PlayUntil(IsMyTurn));
        driver.Wait(3000);

        // Four of a month may end a game before its first turn.
        ASSERT_EQ(deals, 1 + GameData::UserInfo().playCount - gamesBefore) << "round " << round;
        ASSERT_TRUE(IsMyTurn());
        ExpectTableShowsTheEngine();
    }
}

} // namespace
