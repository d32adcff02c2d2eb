// The table playing by itself.
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "host/Clock.h"
#include "journeys/tools/TableToolsTest.h"

using namespace testing;
using enum Gostop::CARD_INDEX;

namespace {

// The tests judge the automatic play mainly by the log, comparing the number of questions that
// arrived with the number of answers sent.
class AutoPlayTest : public TableToolsTest {
protected:
    bool ReachesTheResult() const {
        return driver.WaitUntil(
            [] { return FromLogic::Instance()->CurrentHouseMsg().Msg == Gostop::LOGIC_MSG::ASK_GAME_RESULT; }, 300'000);
    }

    // The shorter pattern would also fit a MsgQueue line of the same name. The counts stay apart
    // because Sent is asked only for REQ_ and ANS_ names, and Heard only for RES_ and ASK_ names.
    std::ptrdiff_t Sent(std::string_view message) const { return Logged(fmt::format(". {} ", message)); }
    std::ptrdiff_t Heard(std::string_view message) const { return Logged(fmt::format("MsgQueue. {} ", message)); }

    // The engine asks once for each answer that it takes, so any surplus was out of turn.
    void ExpectOneAnswerToEachQuestion() const {
        // RES_CARD_CHOICE stands among the questions despite its prefix, since REQ_CARD_CHOICE is
        // the reply to it.
        for (const auto& [question, answer] : {std::pair{"ASK_CARD_FOURCARD", "ANS_CARD_FOURCARD"},
                                               {"ASK_RACE_GOSTOP", "ANS_RACE_GOSTOP"},
                                               {"ASK_CARD_GUKJIN_MOVE", "ANS_CARD_GUKJIN_MOVE"},
                                               {"RES_CARD_CHOICE", "REQ_CARD_CHOICE"}})
            EXPECT_EQ(Sent(answer), Heard(question)) << question;
        // Selecting and shaking are added up before comparing, so a request of one kind may be met
        // by a response of the other.
        EXPECT_EQ(Sent("REQ_CARD_SELECT") + Sent("REQ_CARD_SHAKE"), Heard("RES_CARD_SELECT") + Heard("RES_CARD_SHAKE"));
        EXPECT_EQ(Logged("error_message"), 0);
    }
};

TEST_F(AutoPlayTest, PlaysWholeGamesAndLeavesEachResultToAPerson) {
    options.seed = CountFromEnvironment("GOSTOP_SEED", 1);
    Open();
    UseDrawer("autoPlay");
    const int games = CountFromEnvironment("GOSTOP_AUTO_GAMES", 2);
    for (int game = 1; game <= games; ++game) {
        ASSERT_TRUE(ReachesTheResult()) << EnumName(FromLogic::Instance()->CurrentHouseMsg().Msg);
        // This gives the automatic play time to answer the result wrongly. Only earlier games may
        // have been answered: in game 2 the count must still be 1.
        driver.Wait(4000);
        ASSERT_EQ(Sent("ANS_GAME_RESULT"), game - 1);
        ExpectOneAnswerToEachQuestion();
        // Playing on to the next shuffle clears the result message, which would otherwise satisfy
        // the next round's wait at once.
        ASSERT_TRUE(PlayUntil(
            [] { return FromLogic::Instance()->CurrentHouseMsg().Msg == Gostop::LOGIC_MSG::NTF_CARD_SHUFFLE; }));
    }
}

TEST_F(AutoPlayTest, ShakesAndChoosesThroughThePopups) {
    // Three cards of month 3 in hand bring up the question about shaking. The pile's M8_PEE1 then
    // meets two cards of month 8 on the floor, which forces a choice.
    Open(Deal{.leader = {M3_CAP, M3_PEE1, M3_PEE2}, .floor = {M8_CAP, M8_TEN_GODORI}, .pile = {M8_PEE1, M3_TEE_HONG}});
    ASSERT_TRUE(PlayCard(M3_PEE1));
    UseDrawer("autoPlay");
    ASSERT_TRUE(driver.WaitUntil([&] { return Heard("RES_CARD_CHOICE") == 1; }));
    EXPECT_EQ(GameData::RoomData().RaceData.UserRaceData.My.ShakeCount, 1);
    EXPECT_FALSE(driver.FindControl("shakeYes") || driver.FindControl("choice1"));
    ExpectOneAnswerToEachQuestion();
}

TEST_F(AutoPlayTest, AnswersFourOfAMonthWhileTheOpponentLeads) {
    Open(Deal{.leader = {M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2}});
    // The turn is given away before automatic play is switched on, so the answer cannot depend on
    // its being the player's turn.
    GameData::RoomData().SetUserPhase(Gostop::USER_PHASE::OTHER);
    UseDrawer("autoPlay");
    driver.Wait(1500);
    EXPECT_EQ(Sent("ANS_CARD_FOURCARD"), 1);
    EXPECT_FALSE(driver.FindControl("fourCardGo"));
}

TEST_F(AutoPlayTest, WaitsOneIntervalAndStopsWhenSwitchedOff) {
    Open(Deal{.leader = {M5_PEE1}});
    ASSERT_TRUE(PlayCard(M5_PEE1));
    ASSERT_TRUE(driver.WaitUntil([&] { return Sent("REQ_CARD_SELECT") == 2; }));
    // It is switched on after the second card request, before the turn comes back, so the full
    // interval can be timed from the moment the phase becomes MY.
    UseDrawer("autoPlay");
    ASSERT_TRUE(driver.WaitUntil([] { return GameData::RoomData().UserPhase() == Gostop::USER_PHASE::MY; }));
    const double start = Host::Clock::Time();
    ASSERT_TRUE(driver.WaitUntil([&] { return Sent("REQ_CARD_SELECT") == 3; }));
    // The third request must come between 0.85 and 1.15 seconds after the turn began.
    EXPECT_NEAR(Host::Clock::Time() - start, 1, 0.15);

    // The same drawer button switches it off again.
    UseDrawer("autoPlay");
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    // This is about five intervals, so a timer still running would have played a card by now.
    driver.Wait(5000);
    EXPECT_TRUE(IsMyTurn());
}

} // namespace
