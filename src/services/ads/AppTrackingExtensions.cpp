/*
 * Publishes the impression for an ad request, wraps the caller's callback so that the outcome is
 * published under the same location, and then either asks the ad manager for a real ad or hands
 * over to a pretended one. Both entry points meet in Tracked, and a tester's answer passes through
 * the same wrapper, so it is counted and published like a real result.
 */
#include "services/ads/AppTrackingExtensions.h"

#include "Game/Data/GameData.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/store/UserDefault.h"
#include "services/ads/ADManager.h"

namespace Vosk::Utill::AppTrackingExtensions {
namespace {

using Bus = AppTrackingEventPublisher;

// Member pointers let one wrapper serve both kinds of ad; they are called on the bus that is
// fetched when the result arrives.
struct OutcomeEvents {
    void (Bus::*success)(const std::string& location) const;
    void (Bus::*error)(const std::string& errorCode, const std::string& location) const;
};

// The count goes up before the event is published, since the attribution reads it then.
AdRewardCallback Tracked(OutcomeEvents events, const std::string& location, AdRewardCallback callback) {
    // Captures by copy, because the result may come after the caller's strings are gone.
    return [=](AdResult result, double amount) {
        const Bus& bus = GameData::AppTrackingEventPublisher();
        if (result == AdResult::SUCCESS) {
            UserDefault::IncreaseLongAndSave(UserDefault::eKEY_LONG::EFFECT_VIDEO_AD_COUNT);
            (bus.*events.success)(location);
        } else {
            (bus.*events.error)(Gostop::EnumName(result), location);
        }
        if (callback)
            callback(result, amount);
    };
}

// Without ads a release build fails at once, and any other lets the tester choose.
void Pretend(const std::string& question, const AdRewardCallback& callback) {
    // An interstitial on a phone that is not Android ends here too, with LOAD_FAIL in any build.
    if (ZPH_Environment::isRelease() || !ZPH_Environment::isPC())
        return callback(AdResult::LOAD_FAIL, 0);
    GlobalPopup::ConfirmBox(question, [callback](POPUP_BUTTON_TYPE button, Popup*) {
        callback(button == POPUP_BUTTON_TYPE::OK ? AdResult::SUCCESS : AdResult::ERROR, 0);
        return true;
    });
}

} // namespace

void Play_RewardedVideo(const std::string& unitName, const std::string& trackLocation,
                        const std::optional<std::string>& how, AdRewardCallback callback) {
    GameData::AppTrackingEventPublisher().PublishAdImpVideo(trackLocation, how);
    const AdRewardCallback trackCallback =
        Tracked({&Bus::PublishAdImpVideoSuccess, &Bus::PublishAdImpVideoError}, trackLocation, std::move(callback));
    if (ZPH_Environment::isPC())
        Pretend("[QA ONLY] 기기에서는 보상형 광고 노출", trackCallback);
    else
        ADManager::Instance()->Play_RewardedVideo(unitName, trackCallback);
}

void Play_Interstitial(const std::string& unitName, const std::string& trackLocation, AdCallback callback) {
    Debug::LogVerb("[AppTrackingExtenstions] Play_Interstitial Start");
    GameData::AppTrackingEventPublisher().PublishAdImpInterstitial(trackLocation);
    // Tracked works on callbacks with an amount, so the caller's is adapted here and the ad
    // manager's result is given the amount 0.
    const AdRewardCallback trackCallback =
        Tracked({&Bus::PublishAdImpInterstitialSuccess, &Bus::PublishAdImpInterstitialError}, trackLocation,
                WithoutAmount(std::move(callback)));
    if (ZPH_Environment::isAndroid())
        ADManager::Instance()->Play_Interstitial(unitName, [=](AdResult result) { trackCallback(result, 0); });
    else
        Pretend("[QA ONLY] 실기기에서는 인터스티셜 광고 노출 중", trackCallback);
}

} // namespace Vosk::Utill::AppTrackingExtensions
