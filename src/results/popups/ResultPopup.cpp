/*
 * Shows and hides a panel, and ties each rewarded ad to the opening that asked for it. Close
 * replaces the m_opening object, which turns the pointers held by earlier ads null; Clear ends the
 * panel's tasks as well.
 */
#include "results/popups/ResultPopup.h"

#include "Game/InGame/dialogs/InGamePopupList.h"
#include "host/Clock.h"
#include "results/ResultLayer.h"
#include "services/ads/AppTrackingExtensions.h"

void ResultPanel::Show() {
    setVisible(true);
    InitActive();
    ResultLayer::Instance()->ResetBackground();
}

void ResultPanel::Close() {
    m_opening = std::make_unique<QObject>();
    m_videoRoutine.End();
    setVisible(false);
    ResultLayer::Instance()->ResetBackground();
}

void ResultPanel::Clear() {
    Tasks().End();
    Close();
}

void ResultPanel::PlayRewardedVideo(const std::string& unit, const std::string& location,
                                    const std::optional<std::string>& how, std::function<void()> onWatched) {
    // The callback holds the object only weakly, so a result that arrives after Close is dropped
    // before it touches the popup.
    const auto onResult = [this, opening = QPointer(m_opening.get()), onWatched](AdResult result, double) {
        if (!opening)
            return;
        m_videoRoutine.End();
        ActOnVideo(m_videoRoutine, result == AdResult::SUCCESS, onWatched);
    };
    Vosk::Utill::AppTrackingExtensions::Play_RewardedVideo(unit, location, how, onResult);
}

Host::Task<> ResultPanel::ActOnVideo(Host::TaskScope&, bool watched, std::function<void()> onWatched) {
    co_await Host::NextFrame();
    if (watched)
        onWatched();
    else
        InGamePopupList::Instance()->OpenLoadFailRewardVideoPopup([](auto...) { return true; });
}
