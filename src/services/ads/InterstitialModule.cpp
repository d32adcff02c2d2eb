/*
 * Finds a vendor able to serve interstitials, registers the single unit with it, and turns the
 * closing of the ad's window into a success.
 */
#include "services/ads/InterstitialModule.h"

InterstitialModule::InterstitialModule(const AdVendorList& vendors)
    : AdModule({"Interstitial", "Interstitial", Gostop::LOGLEVEL::WARN, false}, {INTERSTITIAL_UNIT}),
      m_vendor(GetTargetVendor<iInterstitialVendor>(vendors, &iADVendor::GET_ABLE_INTERSTITIAL)) {
    if (m_vendor)
        m_vendor->InitializeInterstitial(UnitNameList(), Handlers());
}

void InterstitialModule::OnWindowClosed(std::string_view vendorName, const std::string& unitName) {
    ShowResult(vendorName, unitName, AdResult::SUCCESS);
}
