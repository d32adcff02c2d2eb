/*
 * Receives the engine's messages that concern a game as a whole: the room, the start, the
 * balances, the result and the passage to the next game. FromLogic calls a receiver here when its
 * message reaches the head of the queue; most write the body into GameData or pass it to the layer
 * that shows it. Longer sequences are handed back to FromLogic, which shuts the gate for them or
 * just watches them. NTF_GAME_RESULT books a result, ASK_GAME_RESULT shows it, and both new-game
 * messages clear the table and commit before GameInit.
 */
#include "Game/Bot/BotPanDefine.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/Receivers.h"
#include "Game/InGame/bridge/UnbookedResult.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/effects/BgCardArea.h"
#include "Game/InGame/hud/RoomInfoLayer.h"
#include "Game/InGame/hud/TopLayer.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"
#include "framework/popup/global/GlobalPopup.h"
#include "online/games/GooglePlayGameService.h"
#include "results/ResultLayer.h"
#include "results/mission/MissionLayer.h"

using namespace Gostop;

namespace {

void ReadRoom(const JsonDictionary& json) {
    GameData::RoomData().ParseJson(json);
    // The arguments of a log call are built before the call, so the check spares the room's text
    // when verbose logging is off.
    if (GostopLog::IsEnabled(LOGLEVEL::VERBOSE))
        Debug::LogVerb("GameData.RoomData: {0}", GameData::RoomData().ToString());
}

void SetBalances(std::int64_t mine, std::int64_t others) {
    GameData::UserInfo().SetMoney(mine);
    GameData::UserInfo().SetOtherMoney(others);
}

// Runs in the game's task scope, so it ends with the game if that is abandoned during the
// animation. The history counters are cleared before StartNewGame because NtfRaceMade counts up
// from whatever they hold; otherwise the last game's sets would be counted again.
Host::Task<> AnnounceStakeAndStart(Host::TaskScope&) {
    co_await RoomInfoLayer::Instance()->PlayMultipleAnimation();
    GameData::UserInfo().historyRecordInfo.Clear();
    BgCardArea::Instance()->Initalize();
    InGameScene::Instance()->UpdateBalanceTan(BotPanDefine::Instance().resultType);
    InGameScene::Instance()->StartNewGame();
}

// The table is cleared already, so the player sees what holds the next deal up.
Host::Task<> CommitAndInitGame(Host::TaskScope&) {
    {
        // Lives in the inner block, so the loading notice is gone before GameInit runs. If the
        // commit throws, GameInit is skipped, and the Watch around this task logs the failure and
        // requests a new game.
        const PatientNLP loading(PatientNLP::Run::JoinsTheLast);
        co_await InGameScene::Instance()->Commit("ingame_result_2");
    }
    InGameScene::Instance()->GameInit();
}

// Messages that arrive during the announcement wait in the queue; once it has ended they are
// handed out again, one a frame.
void ResGameInit(const JsonDictionary& json) {
    Debug::LogVerb("ResGameInit");
    ReadRoom(json);
    FromLogic::Instance()->ShutGateDuring(AnnounceStakeAndStart(FromLogic::Instance()->GameTasks()));
}

void ResGameStart(const JsonDictionary& json) {
    Debug::LogVerb("ResGameStart");
    const AppTrackingEventPublisher& events = GameData::AppTrackingEventPublisher();
    events.Publish(AppTrackingEventType::ingame__enter);
    const auto user = json.GetEnum<USER_PHASE>("user_phase");
    GameData::RoomData().SetUserPhase(user);
    const bool isMission = json.GetBool("is_mission");
    if (!isMission)
        events.Publish({.type = AppTrackingEventType::ingame__mission, .what = "none", .location = "mission_list_no"});
    // Opens the log that NtfGameResult closes with EndGameLog; it is begun before the dealer
    // starts on the game.
    GameData::BeginGameLog(isMission);
    Debug::LogDebug("Res GameStart {0} isMission: {1}", user, isMission);
    DealerLayer::Instance()->OnGameStart(user, isMission);
}

// Brings no balances, unlike NtfNewGame, and empties the game log itself. Watch leaves the gate as
// it stands during the commit.
void ResNewGame(const JsonDictionary&) {
    Debug::LogVerb("ResNewGame");
    InGameScene::Instance()->ClearTable();
    GameData::GameLog().Clear();
    FromLogic::Instance()->Watch(CommitAndInitGame(FromLogic::Instance()->GameTasks()));
}

// The answer changes nothing at the table: a refusal is logged as a warning and play goes on.
void ResCardTan(const JsonDictionary& json) {
    Debug::LogVerb("ResCardTan");
    const bool accepted = json.GetBool("result");
    Debug::LogDebug("탄 세팅 {0}", accepted);
    if (!accepted)
        Debug::LogWarn("탄 세팅 실패!");
}

void ResRoomInfo(const JsonDictionary& json) {
    Debug::LogVerb("ResRoomInfo");
    ReadRoom(json);
}

// Its log line reads NtfRaceScore, which is the name to search for when tracing NTF_UPDATE_SCORE.
void NtfUpdateScore(const JsonDictionary& json) {
    Debug::LogVerb("NtfRaceScore");
    GameData::RoomData().ParseScoreJson(json.RequireDictionary("my_score"), json.RequireDictionary("other_score"));
}

void NtfRaceGoBbuckShake(const JsonDictionary& json) {
    Debug::LogVerb("NtfRaceGoBbuckShake");
    GameData::RoomData().ParseRaceGoBbuckShake(json);
}

void NtfRaceBak(const JsonDictionary& json) {
    Debug::LogVerb("NtfRaceBak");
    GameData::RoomData().ParseRaceBak(json);
}

void NtfRaceUpdateMoney(const JsonDictionary& json) {
    Debug::LogVerb("NtfRaceUpdateMoney");
    SetBalances(json.GetLong("my_money"), json.GetLong("other_money"));
}

void NtfRaceUpdateMission(const JsonDictionary& json) {
    Debug::LogVerb("NtfRaceUpdateMission {0}", FromLogic::Instance()->CurrentHouseMsg().Json);
    MissionLayer::Instance()->UpdateMission(json);
}

// Needs no action, but is registered so that Dispatch does not warn of a message without a
// receiver.
void NtfLastCard(const JsonDictionary&) {
    Debug::LogVerb("NtfLastCard");
}

// The gate stays open: the result screen need not wait for the cloud.
void NtfGameResult(const JsonDictionary& json) {
    Debug::LogVerb("NtfGameResult");
    GameResult& result = GameData::Result();
    // Parsed first, since the log line and the tracking event below read the result from GameData.
    result.ParseJsonNtfGameResult(json);
    Debug::LogInfo("{0} {1}", result.gameResultType, result.winnerScore.ToString());
    // Must come before the booking, or a change of points could show ahead of its effect.
    TopLayer::Instance()->BlockUpdatePointBeforePointEffect();
    // The result was kept when it entered the queue, in MsgQueue; here its turn has come and it is
    // booked. The points published next are therefore read after the booking.
    UnbookedResult::BookAtTable();
    GameData::AppTrackingEventPublisher().PublishPoint(GameData::ServiceData().GamePoint, "ingame_result");
    GameData::AppTrackingEventPublisher().PublishIngameResult(result.gameResultType);
    GameData::EndGameLog();
    // Not awaited here: the result layer takes over the task of the commit.
    ResultLayer::Instance()->SetPendingCommit(InGameScene::Instance()->Commit("ingame_result_0"));
}

void NtfNewGame(const JsonDictionary& json) {
    Debug::LogVerb("NtfNewGame");
    InGameScene::Instance()->ClearTable();
    SetBalances(json.GetLong("my_money"), json.GetLong("other_money"));
    GameData::UserInfo().recordUserInfo.UpdateTodayDeltaMoney(json.GetLong("delta_money"));
    FromLogic::Instance()->Watch(CommitAndInitGame(FromLogic::Instance()->GameTasks()));
}

// Fills the same GameData result as NtfGameResult, from this message's own body, before the popup
// opens. The lines after Watch do not wait for the popup to close.
void AskGameResult(const JsonDictionary& json) {
    Debug::LogVerb("AskGameResult {0}", FromLogic::Instance()->CurrentHouseMsg().Json);
    GameData::Result().ParseJsonAskGameResult(json);
    FromLogic::Instance()->Watch(ResultLayer::Instance()->OpenResultPopup());
    GooglePlayGameService::Instance().UpdateResult();
    Debug::LogDebug("RecordUserInfo {0}", GameData::UserInfo().recordUserInfo.ToString());
}

} // namespace

// Wraps a receiver that puts a question to the player or the bot. The flag is read when the
// question arrives, not at registration. In a bot test the question is swallowed here, and
// Dispatch still counts it as received.
FromLogic::LogicRecv UnlessSimulated(FromLogic::LogicRecv question) {
    return [question](const JsonDictionary& json) {
        if (!ZPH_Environment::Instance().BotTest)
            question(json);
    };
}

// To be called once for a FromLogic: its receivers are in a multimap, so a second call would add
// them again, and one NTF_GAME_RESULT would then run NtfGameResult twice.
void RegisterGameReceivers(FromLogic& fromLogic) {
    using enum LOGIC_MSG;
    fromLogic.RegistReceiver(RES_GAME_INIT, ResGameInit);
    fromLogic.RegistReceiver(RES_GAME_START, ResGameStart);
    fromLogic.RegistReceiver(RES_NEW_GAME, ResNewGame);
    fromLogic.RegistReceiver(RES_CARD_TAN, ResCardTan);
    fromLogic.RegistReceiver(NTF_ROOM_INFO, ResRoomInfo);
    fromLogic.RegistReceiver(NTF_UPDATE_SCORE, NtfUpdateScore);
    fromLogic.RegistReceiver(NTF_RACE_GOBBUCKSHAKE, NtfRaceGoBbuckShake);
    fromLogic.RegistReceiver(NTF_RACE_BAK, NtfRaceBak);
    fromLogic.RegistReceiver(NTF_UPDATE_MONEY, NtfRaceUpdateMoney);
    fromLogic.RegistReceiver(NTF_UPDATE_MISSION, NtfRaceUpdateMission);
    fromLogic.RegistReceiver(NTF_LAST_CARD, NtfLastCard);
    fromLogic.RegistReceiver(NTF_GAME_RESULT, NtfGameResult);
    fromLogic.RegistReceiver(NTF_NEW_GAME, NtfNewGame);
    fromLogic.RegistReceiver(ASK_GAME_RESULT, UnlessSimulated(AskGameResult));
}
