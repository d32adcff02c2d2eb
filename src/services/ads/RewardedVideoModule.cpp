#include "services/ads/RewardedVideoModule.h"

// Without a vendor the pointer stays null and no unit is registered; HasVendor then answers false.
RewardedVideoModule::RewardedVideoModule(const AdVendorList& vendors)
    : AdModule({"RewardedVideo", "Rewarded", Gostop::LOGLEVEL::INFO, true},
               {REWARDED_VIDEO_UNIT_WIN, REWARDED_VIDEO_UNIT_LOSE, REWARDED_VIDEO_UNIT_GET, REWARDED_VIDEO_UNIT_ALLIN}),
      m_vendor(GetTargetVendor<iRewardedVideoVendor>(vendors, &iADVendor::GET_ABLE_REWARDED_VIDEO)) {
    if (m_vendor)
        m_vendor->InitializeRewardedVideo(UnitNameList(), Handlers());
}
