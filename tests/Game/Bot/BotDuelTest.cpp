// Two decision models play whole games against the bare rules engine. GOSTOP_DUEL_GAMES sets how many.
#include "Game/Data/GameData.h"
#include "deals/Duel.h"
#include "engine/GostopRandom.h"
#include "engine/LogCapture.h"
#include "support/AppTest.h"

using namespace Gostop;

namespace {

struct Opponent {
    const char* name;
    int level;
    // -1 lets the level determine the skill, while 0 switches the strategies off whatever the
    // level.
    float skill;
    bool tossesForGo;
};

class BotDuelTest : public AppTest, public testing::WithParamInterface<Opponent> {};

INSTANTIATE_TEST_SUITE_P(, BotDuelTest,
                         testing::Values(Opponent{"LevelOne", 1, -1, false}, Opponent{"RandomPlay", 30, 0, true}),
                         [](const auto& info) { return info.param.name; });

TEST_P(BotDuelTest, LevelThirtyBeatsItWithoutARefusedMove) {
    GameData::Init();
    // The fixed seed comes before any play, so the engine's random numbers start from the same
    // point in each run.
    GostopRandom::Instance().SetSeed(1);
    Gostop::Testing::LogCapture log;
    Duel duel;
    // A default bernoulli_distribution says yes half the time, so this opponent tosses a coin over
    // going on.
    if (GetParam().tossesForGo)
        duel.otherGoes = [this] { return std::bernoulli_distribution()(app->Random()); };
    const BotInfo opponent(GetParam().level, GetParam().skill);

    const int games = CountFromEnvironment("GOSTOP_DUEL_GAMES", 150);
    int wins = 0;
    int losses = 0;
    std::int64_t points = 0;
    // Games 2, 5, 8 and so on have a mission, which makes 50 of the default 150. A draw counts as
    // neither win nor loss.
    for (int game = 0; game < games; ++game) {
        const GameResult result =
            duel.Play({.player = BotInfo(30, -1), .opponent = opponent, .level = 30, .hasMission = game % 3 == 2});
        wins += result.IsWin();
        losses += result.IsLoss();
        points += result.IsLoss() ? -result.deltaMoney : result.deltaMoney;
    }
    fmt::print("{} games: {} won, {} lost, {:+.1f} points a game\n", games, wins, losses, 1.0 * points / games);
    EXPECT_GT(wins, losses);
    // A refused move would leave a log entry, so an empty log is part of the result.
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

} // namespace
