/*
 * Runs the table scene from its creation to each new deal. OnCreate resets the data and connects
 * the engine's messages to their receivers; a frame later Start checks the user and the purse,
 * then opens the tutorial or begins the first game. Later steps are separate calls: GameInit
 * settles the purses and requests a game, UpdateBalanceTan may arrange the deal, and StartNewGame
 * asks for the start. Clearing and committing are kept here too, since both can end a game early.
 */
#include "Game/InGame/InGameScene.h"

#include "Game/Bot/BalanceTanManager.h"
#include "Game/Bot/BotPanDefine.h"
#include "Game/Bot/BotPlayer.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/GameSetup.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/Receivers.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/cards/CardConst.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "Game/InGame/effects/EffectLayer.h"
#include "Game/InGame/hud/RoomInfoLayer.h"
#include "Game/InGame/hud/TopLayer.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/sound/GlobalSoundList.h"
#include "host/Clock.h"
#include "online/FirebaseManager.h"
#include "results/ResultLayer.h"
#include "results/mission/MissionLayer.h"

using namespace Gostop;

REGISTER_COMPONENT(InGameScene);

namespace {

// A type of its own, because the per-app storage is looked up by type.
struct Attachments : std::vector<std::function<void(QQuickItem*)>> {};

void SetSpeed(GAME_SPEED speed) {
    Debug::LogDebug("#InGameScene.SetSpeed({0})", speed);
    // FAST gives 0.6 and SLOW 1.0; whatever else the setting holds gives 0.8.
    CardConst::SetSpeed(speed == GAME_SPEED::FAST ? 0.6F : speed == GAME_SPEED::SLOW ? 1.0F : 0.8F);
}

// The winner leads; after a draw, whoever led.
USER_PHASE NextLeader(GAME_RESULT_TYPE prevResultType) {
    // The order is the priority. After a draw the first entry is NONE, so the room's first player
    // is taken.
    for (const USER_PHASE user : {WinnerOf(prevResultType), GameData::RoomData().FirstUserPhase})
        if (user != USER_PHASE::NONE)
            return user;
    // Reached when neither is known, as before the first game, when the result and the room's
    // first player are both still NONE.
    return USER_PHASE::MY;
}

// A record that cannot be read costs the player the favour, not the game: the engine shuffles instead.
void ArrangeDeal(const JsonDictionary& record) {
    BotPanDefine& balance = BotPanDefine::Instance();
    Debug::LogVerb("Balance [Seed Tan] : {0} <color=white>{1}</color>", balance.tanType, record.ToString());
    try {
        ReqLogic::ReqCardTan(balance.tanData.emplace(record).ToJsonCardList());
    } catch (const JsonError& failure) {
        Debug::LogError("{0}: {1}", balance.tanName, failure.what());
        // The three fields are reset together. The data may already be in place when a later step
        // throws, and would otherwise describe a deal that the engine was never asked for.
        balance.tanType = BOT_TAN_TYPE::Random;
        balance.tanName.clear();
        balance.tanData.reset();
    }
}

} // namespace

// Hooks are only added, never removed. One added while a table exists first runs when the next
// scene is created.
void InGameScene::OnEachTable(std::function<void(QQuickItem*)> attach) {
    Host::PerApp<Attachments>().push_back(std::move(attach));
}

void InGameScene::OnCreate() {
    GameData::Clear();
    GameData::SettingData().Load();
    DealerLayer::Instance()->Clear();
    RegisterGameReceivers(*FromLogic::Instance());
    RegisterPlayReceivers(*FromLogic::Instance());
    // Naming this scene as the receiver lets Qt drop the connection when the scene is destroyed.
    connect(FromLogic::Instance(), &FromLogic::gameAbandoned, this, &InGameScene::OnGameAbandoned);
    for (const auto& attach : Host::PerApp<Attachments>())
        attach(m_overlay);
}

void InGameScene::OnStart() {
    Start();
}

void InGameScene::OnDestroy() {
    BaseScene::OnDestroy();
    Debug::LogVerb("InGameScene OnDestroy.");
}

Host::Task<> InGameScene::Start() {
    // By the next frame every layer has started, and so has the engine.
    co_await Host::NextFrame();
    Debug::LogVerb("InGameScene Start.");
    const bool isSimulated = ZPH_Environment::Instance().BotTest;
    GlobalPopup::Assert(isSimulated || FirebaseManager::Instance()->user.has_value(), "유저 정보가 없음",
                        "Firebase user is NULL");
    // Without this, GameSetup::Run would take the player for bankrupt and open the revival before
    // the first game.
    if (GameData::UserInfo().Money() <= 0) {
        Debug::LogWarn("InGameScene Start. UserInfo.money <= 0");
        GameData::UserInfo().SetMoney(GameData::BotLevelData().GetBotLevel().Money);
    }
    GlobalSoundList::PlayBGM();
    SyncData();
    // A true SHOW_TUTORIAL leads straight to the game, and a false one opens the tutorial. In that
    // case no game is requested here.
    if (isSimulated || UserDefault::GetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL)) {
        GameInit();
        co_return;
    }
    GameData::AppTrackingEventPublisher().PublishIntroTutorialEnter("enter");
    InGamePopupList::Instance()->OpenTutorialPopup();
    DealerLayer::Instance()->UI().Initalize();
}

void InGameScene::SyncData() {
    auto& speed = GameData::SettingData().Speed;
    // The present speed is applied by hand, and the listener below takes over for later changes.
    SetSpeed(speed.Value());
    speed.OnValueChanged(this, [](GAME_SPEED value) { SetSpeed(value); });
}

Host::Task<> InGameScene::GameInit() {
    FromLogic& fromLogic = *FromLogic::Instance();
    // This is no coroutine itself: it hands the setup to the engine bridge to watch, and passes
    // the resulting task on. The setup runs in the bridge's scope for game tasks.
    return fromLogic.Watch(GameSetup::Run(fromLogic.GameTasks()));
}

void InGameScene::UpdateBotLevel(int level, float strategy) {
    const BotPanDefine& simulator = BotPanDefine::Instance();
    // The debug setting overrides the strategy but not the level. RequestGame passes -1, which is
    // replaced by the forced percentage while that setting is on.
    BotPlayer::Instance()->Initalize(level, simulator.debugSetting ? simulator.forceOtherStrategyPercent : strategy);
}

void InGameScene::UpdateBalanceTan(GAME_RESULT_TYPE prevResultType) {
    if (ZPH_Environment::Instance().BotTest)
        return;
    BotPanDefine& balance = BotPanDefine::Instance();
    const auto [record, name] =
        BalanceTanManager::Instance()->GetBalanceTan(false, balance.constSeedValue, NextLeader(prevResultType));
    // Without a record, or with the type set to Random, nothing is sent and the engine's own
    // shuffle stands.
    if (record && balance.tanType != BOT_TAN_TYPE::Random)
        ArrangeDeal(*record);
    // Comes last because ArrangeDeal may just have put the type back to Random.
    RoomInfoLayer::Instance()->UpdateDebugTanInfoText();
}

void InGameScene::StartNewGame() {
    const ZPH_Environment& environment = ZPH_Environment::Instance();
    // A simulated game is never started from here. Otherwise a release always starts at once, and
    // other builds only with AutoStart.
    if (!environment.BotTest && (ZPH_Environment::isRelease() || environment.AutoStart))
        ReqLogic::ReqGameStart();
}

// Whatever closes here gives up its own claim on the back key, so a dialog or menu that stays open keeps its claim.
void InGameScene::ClearTable() {
    NotiLayer::Instance()->Clear();
    DealerLayer::Instance()->Clear();
    MissionLayer::Instance()->Clear();
    RoomInfoLayer::Instance()->Clear();
    ResultLayer::Instance()->Clear();
}

// A game that ends by the rules has played its effects out; an abandoned one has not.
void InGameScene::OnGameAbandoned() {
    // The turn ends first, or closing the notice that it waits for would let it go on and answer the engine.
    DealerLayer::Instance()->Clear();
    EffectLayer::Instance()->Clear();
    TopLayer::Instance()->Clear();
    ClearTable();
}

// The location is taken by value because it is still logged after the wait, when a caller's string
// might be gone.
Host::Task<RecordResult> InGameScene::Commit(std::string location) {
    const RecordResult result = co_await FirebaseManager::Instance()->CommitIfUserInfo(location);
    Debug::LogVerb("CommitIfUserInfo {0} {1}", location, result.resolve);
    if (result.resolve == ResolveConflict::UseRemote)
        ReqLogic::ReqNewGame();
    co_return result;
}
