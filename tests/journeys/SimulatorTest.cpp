// The simulator at the real table. GOSTOP_SIMULATED_GAMES sets the length of its two runs.
#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "devtools/simulator/BotScene.h"
#include "engine/HouseData.h"
#include "engine/LogCapture.h"
#include "host/Clock.h"
#include "host/scene/Scenes.h"
#include "journeys/JourneyTest.h"

#include <fstream>

using namespace Gostop;
using namespace testing;
using enum CARD_INDEX;

namespace {

// An upper limit for one game, by which FinishRun scales its patience to the length of the run.
constexpr int kLongestGameMilliseconds = 180'000;

class SimulatorTest : public JourneyTest {
protected:
    // The simulator is reached in a build that is not a release, and the option has to be set
    // before the app starts.
    SimulatorTest() { options.isRelease = false; }

    // With a player signed in, whose record the simulator must leave alone.
    void OpenSimulator() {
        OpenTable();
        ASSERT_TRUE(WaitForMyTurn());
        Await(Host::Scenes::Load("BotScene"));
    }

    // The games of the coming runs are dealt so, one after another.
    static void DealInTurn(std::vector<Deal> deals) {
        InGameScene::OnEachTable([deals](QQuickItem*) {
            FromLogic::Instance()->RegistReceiver(LOGIC_MSG::RES_GAME_INIT, [deals, next = 0U](const auto&) mutable {
                ReqLogic::ReqCardTan(deals[next++ % deals.size()].ToTanData().ToJsonCardList());
            });
        });
    }

    void Enter(std::string_view input, const std::string& text) const {
        driver.Wait(400);
        ASSERT_TRUE(driver.Tap(input));
        // Selects the old content, so that the typed text replaces it instead of being added to
        // it.
        driver.Key("Ctrl+A");
        driver.Type(text);
    }

    void StartRun(int games) const {
        Enter("loopCount", std::to_string(games));
        Snap("simulator-panel");
        ASSERT_TRUE(driver.Tap("fullAuto"));
    }

    // Gives the result file, and takes it away.
    JsonDictionary FinishRun() const {
        BotPan& pan = BotScene::Instance()->Pan();
        // Uses the number of games that the run settled on, not the number typed, since the two
        // can differ. As an int in milliseconds the limit has room for 11'930 games.
        const int limit = pan.Run().playInitCount * kLongestGameMilliseconds;
        EXPECT_TRUE(driver.WaitUntil([&] { return pan.GetState() == BotPan::eSTATE::END; }, limit));
        // The name is exact to the minute, so two short runs could share one. Removing the file
        // after reading keeps the next call from taking an old result for its own.
        const auto file = app->DataDir() / "tanLog" /
                          Host::Clock::Now().toString("'simulator_result_'yyyyMMddHHmm'.txt'").toStdString();
        std::string text;
        // The whole result stands on the first line.
        std::getline(std::ifstream(file), text);
        std::filesystem::remove(file);
        return JsonDictionary::Parse(text).value();
    }

    static std::vector<JsonDictionary> GamesOf(const JsonDictionary& result) {
        std::vector<JsonDictionary> games;
        // Each entry is a list whose first element is the game itself.
        for (const auto& entry : result.RequireDictionary("Tan").RequireList("Play Tan : "))
            games.emplace_back(entry.as_array().at(0).as_object());
        return games;
    }

    static std::string Line(const JsonDictionary& result, std::string_view side, std::string_view key) {
        return result.RequireDictionary(side).GetString(key);
    }
};

TEST_F(SimulatorTest, PlaysTwoRunsWithoutAWarningAndWritesAFileForEach) {
    const int games = CountFromEnvironment("GOSTOP_SIMULATED_GAMES", 2);
    OpenSimulator();
    Enter("myStrategy", "-1");
    // Begins after the table and the simulator have been opened, so the check at the end concerns
    // the two runs and not the start of the app.
    Gostop::Testing::LogCapture log;
    for (const char* level : {"12", "50"}) {
        Enter("myLevel", level);
        StartRun(games);
        // For the picture alone, to catch the table in the middle of the run. FinishRun does the
        // real waiting.
        driver.Wait(20'000);
        Snap("simulator-playing");
        const JsonDictionary result = FinishRun();

        const std::vector<JsonDictionary> played = GamesOf(result);
        EXPECT_THAT(played, SizeIs(games));
        const auto wins = std::ranges::count_if(
            played, [](const JsonDictionary& game) { return game.GetString("Result").starts_with("MY_WIN"); });
        // The file's share is compared with a count of its own games: one win in two must read
        // "1(50.000%)".
        EXPECT_EQ(Line(result, "My", "Result(%)"), fmt::format("{}({:.3f}%)", wins, 100.0 * wins / games));
        EXPECT_THAT(Line(result, "My", "Level(Strategy %)"), StartsWith(level));
        EXPECT_EQ(Line(result, "Other", "Level(Strategy %)"), "1(0)");
        EXPECT_TRUE(driver.Sees(fmt::format("Loop Count : {0}/{0}", games)));
        ExpectTableShowsTheEngine();
        fmt::print("{}\n", result.RequireDictionary("My").ToString());
    }
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(SimulatorTest, FourOfAMonthOnTheFloorOrInBothHandsIsADrawAndItsDealIsRecorded) {
    const Deal::Cards january{M1_CAP, M1_TEE_HONG, M1_PEE1, M1_PEE2};
    const Deal::Cards march{M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2};
    const std::vector<Deal> deals{{.leader = january, .follower = march}, {.floor = january}};
    OpenSimulator();
    DealInTurn(deals);
    // Neither 0 nor -3 is a usable number of games, and both runs must still play one. The second
    // gets the second deal because the receiver counts on between runs.
    for (const auto& [typed, deal] : {std::pair{0, deals[0]}, {-3, deals[1]}}) {
        StartRun(typed);
        std::vector<JsonDictionary> games = GamesOf(FinishRun());
        ASSERT_THAT(games, SizeIs(1));
        EXPECT_EQ(games[0].GetString("Result"), "DRAW");
        // The recorded game is given a name before TanData reads it. Comparing the card lists then
        // leaves the name out and shows that the record can deal the same game again.
        games[0]["NAME"] = "replay";
        EXPECT_EQ(TanData(games[0]).ToJsonCardList(), deal.ToTanData().ToJsonCardList());
    }
}

TEST_F(SimulatorTest, SettlesBankruptciesUnaskedAndLeavesThePlayersRecordAlone) {
    OpenSimulator();
    DealInTurn({{.floor = {M1_CAP, M1_TEE_HONG, M1_PEE1, M1_PEE2}}});
    InGameScene::OnEachTable([](QQuickItem*) {
        // Empties both purses after each game, so both sides are bankrupt whenever another game is
        // due. No one answers a popup here, so a run that asked would not reach its end within the
        // limit.
        FromLogic::Instance()->RegistReceiver(LOGIC_MSG::NTF_GAME_RESULT,
                                              [](const auto&) { HouseData::MyMoney = HouseData::OtherMoney = 0; });
    });
    StartRun(3);
    FinishRun();
    EXPECT_EQ(GameData::UserInfo().Level(), 3);
    EXPECT_GT(GameData::UserInfo().Money(), 0);
    // Leaving and resuming the app is an occasion to save. Had the simulated record been written
    // then, the reopened table would show it in the checks below.
    app->SetPaused(true);
    app->SetPaused(false);

    OpenTable();
    EXPECT_EQ(GameData::UserInfo().playCount, 0);
    EXPECT_EQ(GameData::UserInfo().Level(), 1);
    EXPECT_NE(GameData::UserInfo().nickName, "simulator");
}

} // namespace
