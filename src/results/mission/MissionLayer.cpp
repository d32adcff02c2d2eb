/*
 * Parses each update into a Mission, passes missions of two or three cards to the popups, and then
 * reports the outcome if there is one. The first mission shown opens the banner and then the
 * panel; later updates only refresh the panel. A failure plays on the panel and then closes it to
 * further updates, until Clear resets both flags.
 */
#include "results/mission/MissionLayer.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/decks/MyHandDeck.h"
#include "Game/InGame/effects/InGameSound.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"

using namespace Gostop;

REGISTER_COMPONENT(MissionLayer);

namespace {

// A mission that the opponent completes is one that the player has failed.
void ReportOutcome(const Mission& mission) {
    if (!mission.IsDecided())
        return;
    const bool isSuccess = mission.MissionSuccessUser == USER_PHASE::MY && !mission.IsMissionFail;
    if (isSuccess)
        UserDefault::IncreaseLongAndSave(UserDefault::eKEY_LONG::MISSION_COUNT);
    GameData::AppTrackingEventPublisher().Publish({.type = AppTrackingEventType::ingame__mission,
                                                   .what = isSuccess ? "success" : "fail",
                                                   .location = EnumName(mission.MissionType)});
}

void Show(const Mission& mission, MissionPopup& popup) {
    popup.SetPopup(mission.MissionType, mission.MissionSuccessType, mission.MissionSuccessValue,
                   mission.GetMissionCardList());
}

} // namespace

void MissionLayer::UpdateMission(const JsonDictionary& body) {
    Debug::LogVerb("UpdateMission {0}", body.ToString());
    Mission mission;
    mission.ParseJson(body.RequireDictionary("mission"));
    const MISSION_TYPE type = mission.MissionType;
    if (type == MISSION_TYPE::TWO || type == MISSION_TYPE::THREE)
        UpdateMissionPopup(mission);
    else if (type != MISSION_TYPE::NOT_SELECTED && type != MISSION_TYPE::NONE)
        Debug::LogWarn("MissionLayer UpdateMission Unknown MissionType {0}", type);
    // Reached even when UpdateMissionPopup has returned early, so the outcome is reported whether
    // or not the panel still takes updates.
    ReportOutcome(mission);
}

void MissionLayer::UpdateMissionPopup(const Mission& mission) {
    Debug::LogVerb("UpdateMissionPopup MISSION_TYPE={0} // MISSION_SUCCESS_TYPE={1} // missionSuccesValue={2} // "
                   "missionSuccessUser={3} // isMissionFail={4}",
                   mission.MissionType, mission.MissionSuccessType, mission.MissionSuccessValue,
                   mission.MissionSuccessUser, mission.IsMissionFail);
    if (m_isShowMissionPopupClose)
        return Debug::LogVerb("UpdateMissionPopup isShowMissionPopupClose={0}", m_isShowMissionPopupClose);
    // The panel takes the cards on each update, as the piles they lie in may have changed; the
    // banner needs them only once, before it opens.
    Show(mission, *m_miniPopup);
    // The exchange sets the flag and gives its old value, so a second update cannot start another
    // opening while the first is still running.
    if (!std::exchange(m_isShowMisionPopupOpen, true)) {
        Debug::LogVerb("UpdateMissionPopup 미션 팝업 오픈");
        Show(mission, *m_bigPopup);
        FromLogic::Instance()->ShutGateDuring(OpenMissionPopup());
    }
    if (mission.MissionSuccessUser != USER_PHASE::NONE)
        m_miniPopup->ShowMissionSuccess(mission.MissionSuccessUser);
    if (mission.IsMissionFail)
        PlayFailure();
}

Host::Task<> MissionLayer::OpenMissionPopup() {
    Debug::LogVerb("OpenMissionPopup");
    // Play waits for the panel to dock, so the hand waits too: a card tapped now would hang above it.
    const QPointer hand = &static_cast<MyHandDeck&>(DealerLayer::Instance()->AnimationController().myDeck().handDeck());
    hand->Hold(true);
    // Runs when the coroutine's frame is destroyed, whether or not it reached its last step, so an
    // opening that is cut short does not leave the hand held. The hand itself may be gone by then.
    const auto release = qScopeGuard([hand] {
        if (hand)
            hand->Hold(false);
    });
    InGameSound::Instance()->Play("Mission_Big_Show");
    // With the default times the banner takes 0.3 + 1 + 0.3 = 1.6 seconds and the panel another
    // 0.3.
    co_await m_bigPopup->OpenAnimation();
    co_await m_miniPopup->OpenAnimation();
}

Host::Task<> MissionLayer::PlayFailure() {
    co_await m_miniPopup->ShowMissionFail();
    CloseMissionPopup();
}

void MissionLayer::CloseMissionPopup() {
    Debug::LogVerb("CloseMissionPopup");
    m_isShowMissionPopupClose = true;
    DealerLayer::Instance()->AnimationController().subDeck().SetLayout(false);
}

void MissionLayer::Clear() {
    // Must come before the flags are reset: a failure still playing would otherwise go on to
    // CloseMissionPopup and shut the panel for the next mission.
    Tasks().End();
    m_isShowMisionPopupOpen = false;
    m_isShowMissionPopupClose = false;
    m_bigPopup->Clear();
    m_miniPopup->Clear();
}
