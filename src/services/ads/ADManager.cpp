/*
 * Both kinds of ad take the same path: Play opens the loading dialog and asks the module to load,
 * and OnLoaded closes the dialog and asks it to show. A Request carries what differs between them,
 * and its Fail reports a failure found on this path with an amount of 0.
 */
#include "services/ads/ADManager.h"

#include "framework/environment/ZPH_Environment.h"
#include "framework/popup/global/GlobalPopup.h"
#include "services/ads/VendorAdmob.h"

void ADManager::Initialize() {
    // A repeated call must not add a second vendor.
    if (m_isInitialized || ZPH_Environment::isPC() || ZPH_Environment::isBirch())
        return;
    // The vendor goes in first, because the modules are handed the list when they are built.
    m_vendorList.push_back(std::make_unique<VendorAdmob>());
    m_interstitialModule = std::make_unique<InterstitialModule>(m_vendorList);
    m_rewardedVideoModule = std::make_unique<RewardedVideoModule>(m_vendorList);
    m_isInitialized = true;
}

void ADManager::Clear() {
    for (const auto& vendor : m_vendorList)
        vendor->Clear();
    // The modules go before the list that owns the vendors, as GetTargetVendor gives out plain
    // pointers into it.
    m_interstitialModule.reset();
    m_rewardedVideoModule.reset();
    m_vendorList.clear();
}

void ADManager::Interstitial_Preload() {
    if (m_interstitialModule)
        m_interstitialModule->PreLoad();
}

void ADManager::RewardedVideo_Preload() {
    if (m_rewardedVideoModule)
        m_rewardedVideoModule->PreLoad();
}

void ADManager::Play_RewardedVideo(const std::string& unitName,
                                   RewardedVideoModule::RewardedVideolShowCompleteCallback callback) {
    Play({m_rewardedVideoModule.get(), unitName, std::move(callback), "RAD LOAD FAIL", "RAD SHOW FAIL (OnPaused)"});
}

void ADManager::Play_Interstitial(const std::string& unitName,
                                  InterstitialModule::InterstitialCompleteCallback callback) {
    Play({m_interstitialModule.get(), unitName, WithoutAmount(std::move(callback)), "INTERSTITIAL LOAD FAIL",
          "INTERSTITIAL PLAY FAIL (OnPaused)"});
}

void ADManager::Play(const Request& request) {
    OpenLoadBG();
    // Captures the request by value, since the answer may come after Play has returned and its
    // argument is gone.
    const auto loadStep = [this, request](AdResult result) { OnLoaded(request, result); };
    // A refused load never calls back, so the dialog is closed and the failure reported here.
    if (!request.module || !request.module->Load(request.unitName, loadStep)) {
        CloseLoadBG();
        request.Fail(AdResult::LOAD_FAIL);
    }
}

void ADManager::OnLoaded(const Request& request, AdResult result) {
    CloseLoadBG();
    // Every result but SUCCESS is passed on as LOAD_FAIL. An ad that finishes loading while the
    // app is paused is not shown.
    if (result != AdResult::SUCCESS) {
        Debug::LogWarn(request.loadWarning);
        request.Fail(AdResult::LOAD_FAIL);
    } else if (m_onPaused) {
        Debug::LogWarn(request.pauseWarning);
        request.Fail(AdResult::SHOW_FAIL);
    } else if (!request.module->Show(request.unitName, request.callback)) {
        request.Fail(AdResult::SHOW_FAIL);
    }
}

void ADManager::Request::Fail(AdResult result) const {
    if (callback)
        callback(result, 0);
}

void ADManager::OpenLoadBG() {
    CloseLoadBG();
    m_loadBGPopup = GlobalPopup::NetworkLoading();
}

void ADManager::CloseLoadBG() {
    // The member is cleared before the popup is closed, so a nested call finds nothing to close.
    if (const auto popup = std::exchange(m_loadBGPopup, nullptr))
        popup->ClosePopup();
}
