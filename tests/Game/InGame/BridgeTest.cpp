/*
 * Drives the message bridge between the game engine and the screen in virtual time. Messages put
 * into the FromLogic queue are handed to registered receivers frame by frame, and a receiver can
 * shut a gate with a task that holds back the rest until it finishes. The fixture records four
 * message types in the order heard, and the tests compare that record after a number of frames.
 * Requests and answers go the other way through ReqLogic and AnsLogic, whose replies come back
 * through the same queue.
 */
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/AnsLogic.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "framework/log/Debug.h"
#include "host/Clock.h"
#include "support/AppTest.h"

using namespace Gostop;
using namespace testing;
using enum LOGIC_MSG;

namespace {

class BridgeTest : public AppTest {
protected:
    void OnStarted() override {
        GameData::Init();
        Make("Item { GostopLogic {} FromLogic {} }");
        pump = FromLogic::Instance();
        for (const LOGIC_MSG msg : {NTF_LAST_CARD, NTF_RACE_BAK, RES_NEW_GAME, RES_GAME_INIT})
            pump->RegistReceiver(msg, [this, msg](const JsonDictionary&) { heard.push_back(msg); });
        Frames(1);
    }

    // Turns a number of frames into the virtual milliseconds that the driver waits for.
    void Frames(int count) const { driver.Wait(count * int(Host::Clock::kVirtualFrame.count())); }

    FromLogic* pump = nullptr;
    std::vector<LOGIC_MSG> heard;
};

// The flag is held by reference, so the caller's variable has to outlive the task. It turns true
// only if the wait ends normally and the coroutine is resumed.
Host::Task<> SetAfterwards(Host::TaskScope&, Host::Task<> wait, bool& flag) {
    co_await wait;
    flag = true;
}

TEST_F(BridgeTest, HandsOutOneMessageAFrameAndNoneBehindAShutGate) {
    const Host::TaskSource<> sequence;
    // This receiver is added to the recording one of the fixture; both run, since the message
    // still shows up in the record.
    pump->RegistReceiver(NTF_RACE_BAK, [&](const JsonDictionary&) { pump->ShutGateDuring(sequence.GetTask()); });
    for (const LOGIC_MSG msg : {NTF_LAST_CARD, NTF_RACE_BAK, NTF_LAST_CARD})
        pump->MsgQueue({msg, "{}"});
    EXPECT_THAT(heard, IsEmpty());
    Frames(1);
    EXPECT_THAT(heard, SizeIs(1));
    // Twenty frames would be plenty for the third message, so only the shut gate can be holding it
    // back.
    Frames(20);
    sequence.Complete();
    // Completing the task opens the gate but delivers nothing by itself; the waiting message goes
    // out with the next frame.
    EXPECT_THAT(heard, ElementsAre(NTF_LAST_CARD, NTF_RACE_BAK));
    Frames(1);
    EXPECT_THAT(heard, SizeIs(3));
    EXPECT_TRUE(pump->IsIdle());
}

// One message has no receiver registered here, one has a body that does not parse, and one makes
// its receiver ask for a missing key. Each uses up its turn, and the fourth still arrives within
// four frames.
TEST_F(BridgeTest, GoesOnPastMessagesThatItCannotHandle) {
    pump->RegistReceiver(NTF_RACE_MADE, [](const JsonDictionary& json) { json.GetEnum<MADE_TYPE>("made_type"); });
    pump->MsgQueue({NTF_CARD_ICON, "{}"});
    pump->MsgQueue({NTF_RACE_BAK, "{broken"});
    pump->MsgQueue({NTF_RACE_MADE, "{}"});
    pump->MsgQueue({NTF_LAST_CARD, "{}"});
    Frames(4);
    EXPECT_THAT(heard, ElementsAre(NTF_LAST_CARD));
}

TEST_F(BridgeTest, ANewGameDropsTheOldGamesMessagesAndSequences) {
    bool wentOn = false;
    pump->ShutGateDuring(SetAfterwards(pump->GameTasks(), Host::Delay(1), wentOn));
    pump->MsgQueue({NTF_LAST_CARD, "{}"});
    ReqLogic::ReqNewGame();
    ReqLogic::ReqNewGame();
    // The wait outlasts the delay inside the sequence, so a false flag means that the sequence was
    // dropped and not merely late. Of the two requests only one reply is heard.
    driver.Wait(2000);
    EXPECT_THAT(heard, ElementsAre(RES_NEW_GAME));
    EXPECT_FALSE(wentOn);
}

TEST_F(BridgeTest, AFailedSequenceIsLoggedAndStartsANewGame) {
    const Host::TaskSource<> sequence;
    pump->ShutGateDuring(sequence.GetTask());
    sequence.Fail(std::runtime_error("a card went missing"));
    // The test itself asks for no new game; the reply comes from the bridge's handling of the
    // failure.
    Frames(5);
    EXPECT_THAT(heard, ElementsAre(RES_NEW_GAME));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("a card went missing")));
}

TEST_F(BridgeTest, ASequenceThatIsEndedOpensTheGate) {
    const Host::TaskSource<> sequence;
    pump->ShutGateDuring(sequence.GetTask());
    sequence.End();
    // No frame passes between the end of the task and this check: the gate opens within the call.
    EXPECT_TRUE(pump->IsIdle());
}

TEST_F(BridgeTest, AsksForAGameAtTheStakesOfThePlayersLevel) {
    GameData::UserInfo().SetLevel(30);
    ReqLogic::ReqGameInit(false);
    // The reply is not delivered inside the request, so the test has to wait before it reads the
    // body with CurrentJson.
    EXPECT_THAT(heard, IsEmpty());
    ASSERT_TRUE(driver.WaitUntil([&] { return !heard.empty(); }));
    GameData::RoomData().ParseJson(pump->CurrentJson());
    EXPECT_EQ(GameData::RoomData().MoneyPerPoint, GameData::BotLevelData().GetBotLevel(30).Mpp);
}

TEST_F(BridgeTest, WritesEachBodyWithItsKeysInOrder) {
    std::string log;
    const auto listening = Host::PlatformLog::Listen([&](const Host::LogEntry& entry) { log += entry.text + '\n'; });
    Debug::SetLogLevel(LOGLEVEL::INFO);
    AnsLogic::AnsFourCard(true, USER_PHASE::OTHER);
    AnsLogic::AnsRaceGostop(false, USER_PHASE::MY);
    AnsLogic::AnsCardGukjinMove(true, USER_PHASE::MY);
    ReqLogic::ReqCardChoice(CARD_INDEX::M1_CAP, CARD_INDEX::NONE, USER_PHASE::MY);
    // The text is compared rather than parsed JSON because the order of the keys counts, and it
    // differs by message: "user_phase" comes first for the four-card answer and last in the
    // others.
    for (const char* line : {
             R"(HouseAns. ANS_CARD_FOURCARD {"user_phase":"OTHER","go":true})",
             R"(HouseAns. ANS_RACE_GOSTOP {"go":false,"user_phase":"MY"})",
             R"(HouseAns. ANS_CARD_GUKJIN_MOVE {"gukjin_move":true,"user_phase":"MY"})",
             R"(HouseReq. REQ_CARD_CHOICE {"card_index_deal":"M1_CAP","card_index_reverse":"NONE","user_phase":"MY"})",
         })
        EXPECT_THAT(log, HasSubstr(line));
    // No game is running, so the engine refuses all four.
    EXPECT_THAT(driver.TakeErrors(), SizeIs(4));
}

} // namespace
