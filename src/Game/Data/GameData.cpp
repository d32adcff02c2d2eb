/*
 * Keeps the game's shared objects in one struct, obtained through Host::PerApp, and hands out
 * references to its members. Init fills the service configuration and then the opponent table.
 * During play a log is begun, receives its entries through the shared reference and is ended, at
 * which point it leaves the shared state and goes to the sink, if one is set. Level-ups change the
 * player record, fetch the opponent and report the event.
 */
#include "Game/Data/GameData.h"

#include "Game/Data/ServerTime.h"
#include "Game/Data/config/ShippedData.h"
#include "engine/Saturating.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"
#include "host/PerApp.h"

#include <utility>

namespace {

struct SharedGameState {
    RemoteUserInfo userInfo;
    GameResult result;
    BotLevelData botLevelData;
    BotBalanceData botBalanceData;
    BotTanData botTanData;
    Gostop::MissionData missionData;
    CardData cardData;
    RoomData roomData;
    SettingData settingData;
    GameServiceData serviceData;
    AppTrackingEventPublisher publisher;
    GameLog gameLog;
    LocalPolicyTermsData localPolicyTermsData;
    Tan tan;
    std::function<void(const GameLog&)> gameLogSink;
};

SharedGameState& State() {
    return Host::PerApp<SharedGameState>();
}

} // namespace

RemoteUserInfo& GameData::UserInfo() {
    return State().userInfo;
}

GameResult& GameData::Result() {
    return State().result;
}

BotLevelData& GameData::BotLevelData() {
    return State().botLevelData;
}

BotTanData& GameData::BotTanData() {
    return State().botTanData;
}

BotBalanceData& GameData::BotBalanceData() {
    return State().botBalanceData;
}

Gostop::MissionData& GameData::MissionData() {
    return State().missionData;
}

CardData& GameData::CardData() {
    return State().cardData;
}

RoomData& GameData::RoomData() {
    return State().roomData;
}

SettingData& GameData::SettingData() {
    return State().settingData;
}

GameServiceData& GameData::ServiceData() {
    return State().serviceData;
}

GameLog& GameData::GameLog() {
    return State().gameLog;
}

AppTrackingEventPublisher& GameData::AppTrackingEventPublisher() {
    return State().publisher;
}

LocalPolicyTermsData& GameData::localPolicyTermsData() {
    return State().localPolicyTermsData;
}

Tan& GameData::Tan() {
    return State().tan;
}

void GameData::Init() {
    // The parser also writes to the shared mission, balance and deal objects, so one read of this
    // file sets up several members of the state.
    ReadShippedData("Services", [](const Gostop::JsonDictionary& root) { ServiceData().ParseFromJson(root); });
    BotLevelData().Init();
    Debug::LogDebug("## Init Local Service File :: {0} // ZPH_Environment :{1}",
                    ServiceData().AppUpdateVersion.VersionString(), ZPH_Environment::Version.VersionString());
}

void GameData::Clear() {
    RoomData().ValueChangedClear();
    CardData().ValueChangedClear();
    UserInfo().ValueChangedClear();
    SettingData().Clear();
}

BotLevelData::BotLevel GameData::LevelUp() {
    RemoteUserInfo& user = UserInfo();
    user.LevelUp();
    Debug::LogDebug("## Level Up : to {0}", user.Level());
    auto opponent = BotLevelData().GetBotLevel();
    user.SetOtherMoney(opponent.Money);
    // Published after the record has changed, because Publish stamps the event with the level and
    // money it finds there at that moment.
    AppTrackingEventPublisher().PublishIngameLevelUp();
    return opponent;
}

void GameData::BeginGameLog(bool isMission) {
    Debug::LogVerb("Begin gamelog");
    GameLog().Begin(ServerTime::Now(), UserInfo(), RoomData(), isMission);
}

void GameData::EndGameLog() {
    Debug::LogVerb("End gamelog");
    ::GameLog finished = std::exchange(GameLog(), {});
    // The log has already been swapped for an empty one, so a sink that begins a new log cannot
    // disturb this one. The player record and the result must be final by now, since their values
    // are copied here.
    finished.End(ServerTime::Now(), UserInfo(), Result());
    // With no sink set, the finished log is simply dropped.
    if (State().gameLogSink)
        State().gameLogSink(finished);
}

void GameData::SetGameLogSink(std::function<void(const ::GameLog&)> sink) {
    // There is one sink: a later call replaces it, and an empty function switches delivery off.
    State().gameLogSink = std::move(sink);
}
