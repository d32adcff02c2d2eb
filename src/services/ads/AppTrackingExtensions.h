// The game's only way to show an ad. Each request is reported to the analytics, and each success is counted.
//
// A callback runs at most once, possibly before the call returns, and possibly after its popup is gone: guard what it
// captures. A video that is closed before its reward never calls back. Where there are no ads the result is LOAD_FAIL,
// except that a non-release desktop build asks the tester which result to pretend.
#pragma once

#include "services/ads/InterstitialModule.h"
#include "services/ads/RewardedVideoModule.h"

#include <optional>
#include <string>

namespace Vosk::Utill::AppTrackingExtensions {

void Play_RewardedVideo(const std::string& unitName, const std::string& trackLocation,
                        const std::optional<std::string>& how, AdRewardCallback callback);
void Play_Interstitial(const std::string& unitName, const std::string& trackLocation, AdCallback callback);

} // namespace Vosk::Utill::AppTrackingExtensions
