// What the ad modules need of a supplier of ads.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using AdUnitNames = std::vector<std::string>;

// Where a vendor reports on the units of one kind.
struct AdVendorEvents {
    using Slot = std::function<void(std::string_view vendorName, const std::string& unitName)>;

    Slot OnAdLoaded;
    Slot OnAdFailedToLoad;
    Slot OnAdOpening;
    Slot OnAdFailedToShow;
    Slot OnAdClosed;
    std::function<void(std::string_view vendorName, const std::string& unitName, double amount)> OnUserEarnedReward;
};

// A vendor that is able to serve a kind of ad also implements that kind's interface.
class iADVendor {
public:
    virtual ~iADVendor() = default;

    virtual void Clear() = 0;
    virtual std::string_view GET_VENDOR_NAME() const = 0;
    virtual bool GET_ABLE_REWARDED_VIDEO() const = 0;
    virtual bool GET_ABLE_INTERSTITIAL() const = 0;
};

class iRewardedVideoVendor {
public:
    virtual ~iRewardedVideoVendor() = default;

    virtual void InitializeRewardedVideo(const AdUnitNames& unitNameList, AdVendorEvents events) = 0;
    virtual void LoadRewardedVideo(const std::string& unitName) = 0;
    virtual void ShowRewardedVideo(const std::string& unitName) = 0;
};

class iInterstitialVendor {
public:
    virtual ~iInterstitialVendor() = default;

    virtual void InitializeInterstitial(const AdUnitNames& unitNameList, AdVendorEvents events) = 0;
    virtual void LoadInterstitial(const std::string& unitName) = 0;
    virtual void ShowInterstitial(const std::string& unitName) = 0;
};
