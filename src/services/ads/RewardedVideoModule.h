// The videos that the player chooses to watch for a reward. One that is closed before its reward reports nothing.
#pragma once

#include "services/ads/AdModule.h"

class RewardedVideoModule : public AdModule {
public:
    using REWARDED_VIDEO_RESULT_TYPE = AdResult;
    using RewardedVideolShowCompleteCallback = AdRewardCallback;
    using RewardedVideolLoadCompleteCallback = AdCallback;

    // The vendor looks up its ad unit ids by these exact names, so a name that is added or changed
    // here needs a matching row in the unit table of VendorAdmob.cpp, or its loads fail.
    static constexpr char REWARDED_VIDEO_UNIT_WIN[] = "rv_win";
    static constexpr char REWARDED_VIDEO_UNIT_LOSE[] = "rv_lose";
    static constexpr char REWARDED_VIDEO_UNIT_GET[] = "rv_get";
    static constexpr char REWARDED_VIDEO_UNIT_ALLIN[] = "rv_allin";

    explicit RewardedVideoModule(const AdVendorList& vendors);

private:
    bool HasVendor() const override { return m_vendor != nullptr; }
    // LoadUnit and ShowUnit use the pointer unchecked, so they may be called only while HasVendor
    // is true.
    void LoadUnit(const std::string& unitName) override { m_vendor->LoadRewardedVideo(unitName); }
    void ShowUnit(const std::string& unitName) override { m_vendor->ShowRewardedVideo(unitName); }
    std::string DescribeAmount(double amount) const override { return fmt::format(" / amount : {}", amount); }

    iRewardedVideoVendor* m_vendor;
};
