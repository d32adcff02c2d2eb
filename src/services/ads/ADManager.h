// Owns the ad vendors and the two modules, and plays an ad by loading it behind the loading dialog and then showing it.
// The desktop and the ad-free edition have no modules, so there every request fails to load.
// The game plays its ads through AppTrackingExtensions.
#pragma once

#include "framework/Singleton.h"
#include "services/ads/InterstitialModule.h"
#include "services/ads/RewardedVideoModule.h"

class Popup;

class ADManager : public Vosk::SingletonMono<ADManager> {
public:
    void Initialize() override;

    void Interstitial_Preload();
    void RewardedVideo_Preload();

    // One request at a time: a new one takes the place of one that has not reported yet.
    void Play_RewardedVideo(const std::string& unitName,
                            RewardedVideoModule::RewardedVideolShowCompleteCallback callback);
    void Play_Interstitial(const std::string& unitName, InterstitialModule::InterstitialCompleteCallback callback);

private:
    struct Request {
        AdModule* module;
        std::string unitName;
        AdRewardCallback callback;
        std::string_view loadWarning;
        std::string_view pauseWarning;

        void Fail(AdResult result) const;
    };

    void OnCreateInstance() override { Initialize(); }
    void OnPause(bool isPaused) override { m_onPaused = isPaused; }
    void OnDestroy() override { Clear(); }

    void Clear();
    void Play(const Request& request);
    void OnLoaded(const Request& request, AdResult result);
    void OpenLoadBG();
    void CloseLoadBG();

    AdVendorList m_vendorList;
    std::unique_ptr<InterstitialModule> m_interstitialModule;
    std::unique_ptr<RewardedVideoModule> m_rewardedVideoModule;
    bool m_isInitialized = false;
    bool m_onPaused = false;
    QPointer<Popup> m_loadBGPopup;
};
