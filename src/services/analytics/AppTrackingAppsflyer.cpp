/*
 * Listens to the event bus and sends a chosen few events to the attribution service, some of them
 * only when a count hits a milestone. The counts are read from the game's stored data and not from
 * the event, so they must be up to date before the event is published. Starting the service and
 * handling an event are guarded separately.
 */
#include "services/analytics/AppTrackingAppsflyer.h"

#include "Game/Data/GameData.h"
#include "framework/environment/ProjectSetting.h"
#include "framework/store/UserDefault.h"
#include "host/PlatformLog.h"
#include "platform/Analytics.h"
#include "platform/Services.h"

#include <span>

namespace {

// The milestone lists must stay in ascending order, because SendMilestone searches them by halves.
constexpr std::int64_t kMissionMilestones[] = {1, 10, 20, 30};
constexpr std::int64_t kPlayMilestones[] = {1, 10, 30, 100, 200, 300};
constexpr std::int64_t kLevelMilestones[] = {2, 5, 10, 15, 20, 25, 30, 50};

Platform::Attribution& Service() {
    return *Platform::Services::Get().attribution;
}

void StartService() {
    Service().SetDebug(!ZPH_Environment::isRelease());
    Service().Initialize(ZPH_Environment::Instance().AttributionDevKey,
                         ZPH_Environment::isiOS() ? Vosk::ProjectSetting::Instance().iOSSetting.appleID : "");
    Service().Start();
}

void SendEvent(const std::string& eventName, const Platform::EventParameters& values = {}) {
    Debug::LogVerb("Appsflyer event : {}", eventName);
    Service().SendEvent(eventName, values);
}

void SendMilestone(std::string_view name, std::int64_t count, std::span<const std::int64_t> milestones) {
    // Only an exact hit is sent: a count of 10 missions gives "mission10", 11 gives nothing, and a
    // count that jumps from 9 to 11 skips that milestone.
    if (std::ranges::binary_search(milestones, count))
        SendEvent(fmt::format("{}{}", name, count));
}

void OnIngameMission(const AppTrackingEventArgs& args) {
    if (args.what == "success")
        SendMilestone("mission", UserDefault::GetLong(UserDefault::eKEY_LONG::MISSION_COUNT), kMissionMilestones);
}

void OnEffectVideoAd(const AppTrackingEventArgs& args) {
    if (args.what != "success")
        return;
    // The ad wrapper raises this count for videos and interstitials alike, so the value is the
    // total of both.
    const std::int64_t count = UserDefault::GetLong(UserDefault::eKEY_LONG::EFFECT_VIDEO_AD_COUNT);
    SendEvent("effect_video_ad", {{"value", std::to_string(count)}});
}

} // namespace

void AppTrackingAppsflyer::Initialize() {
    // Guarded on its own, so a failed start does not keep the listener from being registered.
    Host::Guarded(StartService);
    GameData::AppTrackingEventPublisher().OnEvent(
        this, [this](const AppTrackingEventArgs& args) { Host::Guarded([&] { OnAppTrackingEvent(args); }); });
    Reset();
}

void AppTrackingAppsflyer::OnAppTrackingEvent(const AppTrackingEventArgs& args) {
    using enum AppTrackingEventType;
    Debug::LogVerb("Appsplyer recieved event: {}", args.type);
    switch (args.type) {
    // A missing id is passed on as an empty text.
    case set_user_id: return Service().SetCustomerUserId(args.what.value_or(""));
    case intro__first_action: return SendEvent("welcome");
    case intro__guest_login: return SendEvent("guest_login");
    case intro__register: return SendEvent("register");
    case ingame__enter: return OnIngameEnter();
    case ingame__mission: return OnIngameMission(args);
    case ingame__result: return SendMilestone("play", GameData::UserInfo().playCount, kPlayMilestones);
    case ingame__level_up: return SendMilestone("level", GameData::UserInfo().Level(), kLevelMilestones);
    case point__use: return SendEvent("effect_point", {{"value", args.what.value_or("")}});
    case ad_imp__interstitial:
    case ad_imp__video: return OnEffectVideoAd(args);
    default: Debug::LogVerb("{} is not handled by AppTrackingAppsflyer.", args.type);
    }
}

void AppTrackingAppsflyer::OnIngameEnter() {
    // The exchange sets the flag and returns its former value, so "lobby" goes out on the first
    // entry and then not again until Reset.
    if (!std::exchange(m_alreadyEnterIngame, true))
        SendEvent("lobby");
}
