/*
 * These handlers run the simulator's loop. Entering the first state loads the table, puts a
 * scratch record in place and moves on to PLAY. The retry state clears the last game's popups,
 * gets the engine past that game and returns to PLAY. The end state clears up as well, then hands
 * over to BotScene while playLoopCount is above zero, or else writes the result file and enables
 * the cheat controller again.
 */
#include "devtools/simulator/BotStates.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/AnsLogic.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "devtools/simulator/BotScene.h"
#include "framework/environment/ZPH_Environment.h"
#include "host/App.h"
#include "host/Clock.h"
#include "host/scene/Scenes.h"
#include "online/FirebaseManager.h"
#include "results/ResultLayer.h"

#include <fstream>

namespace {

constexpr const char* kScratchUser = "simulator";

// From here to the end of the process nothing that is played reaches the player's record, in the cloud or on the
// device.
void UseScratchRecord() {
    // The record is detached before CopyFrom below replaces the user's data, so the scratch values
    // go in with the cloud already cut off.
    FirebaseManager::Instance()->DetachRecord();
    UserDefault::SetUserIdSource([] { return kScratchUser; });
    RemoteUserInfo scratch;
    scratch.nickName = kScratchUser;
    scratch.SetMoney(GameData::ServiceData().WelcomeMoney);
    scratch.SetOtherMoney(-1);
    GameData::UserInfo().CopyFrom(scratch);
}

Host::Task<> LoadTable(Host::TaskScope&, BotPan* botPan) {
    co_await Host::Scenes::Load("InGameUI", Host::LoadSceneMode::Additive);
    ZPH_Environment::Instance().BotTest = true;
    UseScratchRecord();
    // Joining waits for the additive load to end, since the table comes with that scene, and PLAY
    // is set only once the bot has joined.
    botPan->JoinTable();
    botPan->SetState(BotPan::eSTATE::PLAY);
}

void SaveResult(const BotRun& run) {
    const std::string content = run.ToJson().ToString();
    const std::filesystem::path folder = Host::App::Instance().DataDir() / "tanLog";
    const std::string time = Host::Clock::Now().toString("yyyyMMddHHmm").toStdString();
    // With an error code a folder that cannot be made does not throw. The failure shows one step
    // later, when the file does not open. The flush brings write errors into the stream's state
    // before it is tested.
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!(std::ofstream(folder / fmt::format("simulator_result_{0}.txt", time)) << content << std::flush))
        return Debug::LogError("[BotStateEnd] Cannot write the result into {0}", folder.string());
    Debug::Log("[BotStateEnd] Save Result !!{0}", content);
    Debug::Break();
}

} // namespace

void BotStateInit::OnEnter(BotPan& botPan) {
    LoadTable(botPan.Tasks(), &botPan);
}

void BotStateInit::OnExit() {
    Debug::LogVerb("{0} BotStateInit Exit", BotInfo::BOT_LOG);
}

void BotStateRetry::OnEnter(BotPan& botPan) {
    NotiLayer::Instance()->Clear();
    ResultLayer::Instance()->Clear();
    // A game that broke off has no result to answer.
    if (FromLogic::Instance()->CurrentHouseMsg().Msg == Gostop::LOGIC_MSG::ASK_GAME_RESULT)
        AnsLogic::AnsGameResult("next_game");
    else
        ReqLogic::ReqNewGame();
    botPan.SetState(BotPan::eSTATE::PLAY);
}

void BotStateEnd::OnEnter(BotPan& botPan) {
    Debug::LogVerb("{0} BotStateEnd OnEnter", BotInfo::BOT_LOG);
    NotiLayer::Instance()->Clear();
    GameData::Result().Clear();
    ResultLayer::Instance()->Clear();
    if (botPan.Run().playLoopCount > 0)
        return BotScene::Instance()->UpdatePlay();
    SaveResult(botPan.Run());
    botPan.GetCheatController().SetEnable(true);
}
