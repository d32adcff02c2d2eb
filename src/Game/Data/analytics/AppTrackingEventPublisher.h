// The one channel through which the app reports what the player does. It knows nothing of the services that listen.
#pragma once

#include "Game/Data/analytics/AppTrackingEventArgs.h"
#include "engine/Protocol.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AppTrackingEventPublisher {
public:
    using Callback = std::function<void(const AppTrackingEventArgs&)>;
    using Text = AppTrackingEventArgs::Text;

    // Each subscriber has one callback: subscribing again replaces it and moves it to the end.
    void OnEvent(const void* subscriber, Callback callback);
    void RemoveOnEvent(const void* subscriber);

    // Stamps the event with the server time and, once a record is loaded, with the player's level and money.
    void Publish(AppTrackingEventArgs args) const;
    void Publish(AppTrackingEventType type) const;

    void PublishSetUserId(const std::string& uid) const;
    void PublishSetPushNotification() const;
    void PublishIngameResult(Gostop::GAME_RESULT_TYPE result) const;
    // A change of 0, such as a free multiplier, counts as points used.
    void PublishPoint(std::int64_t pointDiff, const std::string& location, const Text& how = {}) const;
    void PublishIntroFirstAction() const;
    void PublishIntroGuestLogin() const;
    void PublishIntroRegister() const;
    void PublishIntroLoadingStart() const;
    void PublishIntroTutorialEnter(const std::string& what) const;
    void PublishIntroTutorialClear() const;
    void PublishIngameLevelUp() const;
    void PublishRefill(const std::string& what) const;
    void PublishAdImpVideo(const std::string& location, const Text& how = {}) const;
    void PublishAdImpVideoError(const std::string& errorCode, const std::string& location) const;
    void PublishAdImpVideoSuccess(const std::string& location) const;
    void PublishAdImpInterstitial(const std::string& location) const;
    void PublishAdImpInterstitialError(const std::string& errorCode, const std::string& location) const;
    void PublishAdImpInterstitialSuccess(const std::string& location) const;
    void PublishGoogleLoginImp(const std::string& location, const std::string& uid) const;
    void PublishGoogleLoginSuccess(const std::string& location, const std::string& uid) const;
    void PublishAppReview(const std::string& what, const std::string& uid) const;
    void PublishNoticeBanner(const std::string& what, const std::string& uid) const;

private:
    struct Subscription {
        const void* subscriber;
        Callback callback;
    };

    std::vector<Subscription> m_subscriptions;
};
