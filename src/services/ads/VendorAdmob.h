// The one ad vendor: it keeps an ad of the platform's ad network for each unit, and passes on the ads' events.
#pragma once

#include "platform/AdNetwork.h"
#include "services/ads/AdVendor.h"

#include <map>

class VendorAdmob : public iADVendor, public iRewardedVideoVendor, public iInterstitialVendor {
public:
    void Clear() override;
    std::string_view GET_VENDOR_NAME() const override;
    bool GET_ABLE_REWARDED_VIDEO() const override { return true; }
    bool GET_ABLE_INTERSTITIAL() const override { return true; }

    void InitializeRewardedVideo(const AdUnitNames& unitNameList, AdVendorEvents events) override;
    void LoadRewardedVideo(const std::string& unitName) override;
    void ShowRewardedVideo(const std::string& unitName) override;

    void InitializeInterstitial(const AdUnitNames& unitNameList, AdVendorEvents events) override;
    void LoadInterstitial(const std::string& unitName) override;
    void ShowInterstitial(const std::string& unitName) override;

private:
    class Units;

    void InitializedVendor();
    void CheckVendorInitialization();

    bool m_isSDKInitialized = false;
    std::shared_ptr<Units> m_rewarded;
    std::shared_ptr<Units> m_interstitial;
};
