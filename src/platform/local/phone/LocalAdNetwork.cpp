/*
 * Each ad runs as two coroutines that Load and Show start without waiting for them, so the game
 * learns every outcome through the AdEvents callbacks. Load sets the flag that Show uses up, so
 * every showing needs a load of its own. While an ad is on screen, the countdown and the wait for
 * the close button run side by side.
 */
#include "platform/local/phone/LocalAdNetwork.h"

#include "host/Clock.h"
#include "platform/local/LocalScreen.h"

namespace Platform {
namespace {

LocalPage PageOf(AdKind kind, int secondsLeft) {
    const std::string figure = secondsLeft > 0 ? std::to_string(secondsLeft) : "완료";
    if (kind == AdKind::Interstitial)
        return {.title = "전면 광고", .message = "실제 광고 대신 표시되는 화면입니다.", .figure = figure};
    return {.title = "보상형 광고",
            .message = secondsLeft > 0 ? "끝나기 전에 닫으면 보상을 받을 수 없습니다." : "이제 닫으면 보상을 받습니다.",
            .figure = figure};
}

// With 3 seconds, the page opened at 3 turns to 2, 1 and then "완료"; the task is done only after
// that last page is shown.
Host::Task<> CountDown(LocalScreen& screen, AdKind kind, int seconds) {
    while (seconds > 0) {
        co_await Host::Delay(1);
        screen.Show(PageOf(kind, --seconds));
    }
}

class LocalAd : public Ad, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(AdKind kind, AdEvents events, FaultInjector& faults)
        : m_kind(kind), m_events(std::move(events)), m_faults(faults) {}

    void Load() override { Fetch(shared_from_this()); }
    bool IsLoaded() const override { return m_isLoaded; }
    void Show() override { Present(shared_from_this()); }

private:
    // The unnamed pointer lives in the coroutine's frame and keeps the ad alive while it waits,
    // even if the game lets go of it.
    Host::Task<> Fetch(std::shared_ptr<LocalAd> /*keepAlive*/) {
        m_isLoaded = co_await m_faults.Arrives("ads.load");
        m_isLoaded ? m_events.loaded() : m_events.failedToLoad();
    }

    // The reward waits for the close button, so that the game does not go on behind the ad.
    Host::Task<> Present(std::shared_ptr<LocalAd> /*keepAlive*/) {
        // The exchange uses up the load even if a fault then stops the showing.
        if (!std::exchange(m_isLoaded, false) || m_faults.Meet("ads.show") != Fault::None) {
            m_events.failedToShow();
            co_return;
        }
        const bool isVideo = m_kind == AdKind::RewardedVideo;
        const int seconds = isVideo ? LocalAdNetwork::kVideoSeconds : LocalAdNetwork::kInterstitialSeconds;
        LocalScreen& screen = LocalScreen::Open(PageOf(m_kind, seconds));
        const Host::Task<> countdown = CountDown(screen, m_kind, seconds);
        m_events.opening();
        co_await screen.Closed();
        if (isVideo && countdown.IsDone())
            m_events.earnedReward("reward", 1);
        m_events.closed();
    }

    AdKind m_kind;
    AdEvents m_events;
    FaultInjector& m_faults;
    bool m_isLoaded = false;
};

} // namespace

std::shared_ptr<Ad> LocalAdNetwork::CreateAd(AdKind kind, std::string /*unitId*/, AdEvents events) {
    return std::make_shared<LocalAd>(kind, std::move(events), m_faults);
}

} // namespace Platform
