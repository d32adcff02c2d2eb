// The ad between two games. It has no reward, and succeeds when its window closes.
#pragma once

#include "services/ads/AdModule.h"

class InterstitialModule : public AdModule {
public:
    using INTERSTITIAL_RESULT_TYPE = AdResult;
    // For a load and for a whole request alike.
    using InterstitialCompleteCallback = AdCallback;

    static constexpr char INTERSTITIAL_UNIT[] = "interstitial";

    explicit InterstitialModule(const AdVendorList& vendors);

private:
    bool HasVendor() const override { return m_vendor != nullptr; }
    void LoadUnit(const std::string& unitName) override { m_vendor->LoadInterstitial(unitName); }
    void ShowUnit(const std::string& unitName) override { m_vendor->ShowInterstitial(unitName); }
    void OnWindowClosed(std::string_view vendorName, const std::string& unitName) override;

    iInterstitialVendor* m_vendor;
};
