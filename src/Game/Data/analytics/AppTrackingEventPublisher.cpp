/*
 * Builds events and delivers them to the subscribers in the order of their subscription. The named
 * methods only choose the type and texts; they all end in the Publish overload that takes full
 * arguments, which adds time, level and money, logs the event and runs the callbacks before it
 * returns. Level and money come from the shared player record, so a caller should change that
 * record before publishing.
 */
#include "Game/Data/analytics/AppTrackingEventPublisher.h"

#include "Game/Data/GameData.h"
#include "Game/Data/ServerTime.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"

using enum AppTrackingEventType;

void AppTrackingEventPublisher::OnEvent(const void* subscriber, Callback callback) {
    // Removing first keeps a repeated subscription from delivering each event twice.
    RemoveOnEvent(subscriber);
    m_subscriptions.push_back({subscriber, std::move(callback)});
}

void AppTrackingEventPublisher::RemoveOnEvent(const void* subscriber) {
    // The pointer serves only as an identity and is never dereferenced; a subscriber must pass the
    // same address to leave as it did to join.
    std::erase_if(m_subscriptions, [&](const Subscription& entry) { return entry.subscriber == subscriber; });
}

void AppTrackingEventPublisher::Publish(AppTrackingEventArgs args) const {
    // The clock gives milliseconds and the event holds seconds, so 1700000000123 is sent as
    // 1700000000. A time that the caller has set is kept.
    args.time = args.time.value_or(ServerTime::Now() / 1000);
    // Before a record is loaded, level and money stay as the caller left them, so subscribers must
    // expect them to be absent.
    if (const RemoteUserInfo& user = GameData::UserInfo(); !user.IsEmpty()) {
        args.level = args.level.value_or(user.Level());
        args.c_money = args.c_money.value_or(user.Money());
    }
    // Logged after stamping, so the log shows what the subscribers receive.
    Debug::LogVerb(args.ToDebugString());
    // A copy, because a subscriber may subscribe or leave meanwhile.
    for (const Subscription& entry : std::vector(m_subscriptions))
        entry.callback(args);
}

void AppTrackingEventPublisher::Publish(AppTrackingEventType type) const {
    Publish({.type = type});
}

void AppTrackingEventPublisher::PublishSetUserId(const std::string& uid) const {
    // Outside release builds, user "42" is reported as "42_QA", which keeps test users apart from
    // real ones.
    Publish({.type = set_user_id, .what = ZPH_Environment::isRelease() ? uid : uid + "_QA"});
}

void AppTrackingEventPublisher::PublishSetPushNotification() const {
    // Reports the flag as it stands in the record, so store the new setting before calling this.
    Publish(GameData::UserInfo().pushNotificationEnabled ? push_notification_on : push_notification_off);
}

void AppTrackingEventPublisher::PublishIngameResult(Gostop::GAME_RESULT_TYPE result) const {
    // A value outside the enumeration is dropped before WinnerOf has to deal with it.
    if (!Gostop::IsEnumMember(result))
        return;
    // The outcome is told from this player's side. A result without a winner is reported only if
    // it is a draw; any other, such as NONE, sends nothing.
    if (const auto winner = Gostop::WinnerOf(result); winner != Gostop::USER_PHASE::NONE)
        Publish({.type = ingame__result, .what = winner == Gostop::USER_PHASE::MY ? "win" : "lose"});
    else if (result == Gostop::GAME_RESULT_TYPE::DRAW)
        Publish({.type = ingame__result, .what = "draw"});
}

void AppTrackingEventPublisher::PublishPoint(std::int64_t pointDiff, const std::string& location,
                                             const Text& how) const {
    // Cuts the minus sign from the text, so -300 gives "300". Negating the number instead would
    // overflow for the lowest 64-bit value.
    const std::string amount = std::to_string(pointDiff).substr(pointDiff < 0 ? 1 : 0);
    Publish({.type = pointDiff > 0 ? point__get : point__use, .what = amount, .how = how, .location = location});
}

void AppTrackingEventPublisher::PublishIntroFirstAction() const {
    Publish(intro__first_action);
}

void AppTrackingEventPublisher::PublishIntroGuestLogin() const {
    Publish(intro__guest_login);
}

void AppTrackingEventPublisher::PublishIntroRegister() const {
    Publish(intro__register);
}

void AppTrackingEventPublisher::PublishIntroLoadingStart() const {
    Publish(intro__loading_start);
}

void AppTrackingEventPublisher::PublishIntroTutorialEnter(const std::string& what) const {
    Publish({.type = intro__tutorial_enter, .what = what});
}

void AppTrackingEventPublisher::PublishIntroTutorialClear() const {
    Publish(intro__tutorial_clear);
}

void AppTrackingEventPublisher::PublishIngameLevelUp() const {
    Publish(ingame__level_up);
}

void AppTrackingEventPublisher::PublishRefill(const std::string& what) const {
    Publish({.type = ingame__refill, .what = what});
}

void AppTrackingEventPublisher::PublishAdImpVideo(const std::string& location, const Text& how) const {
    // The plain impression leaves "what" absent; the error and success variants send the same type
    // and are told apart by that field.
    Publish({.type = ad_imp__video, .how = how, .location = location});
}

void AppTrackingEventPublisher::PublishAdImpVideoError(const std::string& errorCode,
                                                       const std::string& location) const {
    Publish({.type = ad_imp__video, .what = errorCode, .location = location});
}

void AppTrackingEventPublisher::PublishAdImpVideoSuccess(const std::string& location) const {
    Publish({.type = ad_imp__video, .what = "success", .location = location});
}

void AppTrackingEventPublisher::PublishAdImpInterstitial(const std::string& location) const {
    Publish({.type = ad_imp__interstitial, .location = location});
}

void AppTrackingEventPublisher::PublishAdImpInterstitialError(const std::string& errorCode,
                                                              const std::string& location) const {
    // The error code takes the place that "success" has in the variant below, so a reader of
    // "what" must expect both.
    Publish({.type = ad_imp__interstitial, .what = errorCode, .location = location});
}

void AppTrackingEventPublisher::PublishAdImpInterstitialSuccess(const std::string& location) const {
    Publish({.type = ad_imp__interstitial, .what = "success", .location = location});
}

void AppTrackingEventPublisher::PublishGoogleLoginImp(const std::string& location, const std::string& uid) const {
    // The user id travels in "how" for the popup events, as the arguments have no field of their
    // own for it.
    Publish({.type = popup__google_login, .what = "imp", .how = uid, .location = location});
}

void AppTrackingEventPublisher::PublishGoogleLoginSuccess(const std::string& location, const std::string& uid) const {
    Publish({.type = popup__google_login, .what = "success", .how = uid, .location = location});
}

void AppTrackingEventPublisher::PublishAppReview(const std::string& what, const std::string& uid) const {
    Publish({.type = popup__app_review, .what = what, .how = uid, .location = "ingame_result"});
}

void AppTrackingEventPublisher::PublishNoticeBanner(const std::string& what, const std::string& uid) const {
    Publish({.type = popup__notice_banner, .what = what, .how = uid, .location = "login"});
}
