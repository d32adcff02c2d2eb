#include "results/ResultLayer.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/AnsLogic.h"
#include "host/Clock.h"

REGISTER_COMPONENT(ResultLayer);

void ResultLayer::SnapshotForUI() {
    SnapshotRecord = GameData::UserInfo().recordUserInfo;
}

Host::Task<> ResultLayer::OpenResultPopup() {
    co_await Host::Delay(1);
    AnsLogic::AnsGameResult("next_game");
}

void ResultLayer::ResultPopupChangePoint() {}

Host::Task<> ResultLayer::LevelUpEffect() {
    return Host::Ready();
}

Host::Task<bool> ResultLayer::OpenRevivePopup() {
    return Host::Ready(false);
}

Host::Task<bool> ResultLayer::OpenReviveSuccessPopup() {
    return Host::Ready(true);
}

void ResultLayer::Clear() {
    Tasks().End();
}
