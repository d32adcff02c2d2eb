// Shows a silent placeholder with a countdown in place of each ad. Closing a video after the countdown earns its
// reward. Its calls are "ads.load" and "ads.show".
#pragma once

#include "platform/AdNetwork.h"
#include "platform/local/FaultInjector.h"

namespace Platform {

class LocalAdNetwork : public AdNetwork {
public:
    static constexpr int kVideoSeconds = 5;
    static constexpr int kInterstitialSeconds = 3;

    explicit LocalAdNetwork(FaultInjector& faults) : m_faults(faults) {}

    Host::Task<> Initialize() override { return Host::Ready(); }
    void SetApplicationVolume(float /*volume*/) override {}
    std::shared_ptr<Ad> CreateAd(AdKind kind, std::string unitId, AdEvents events) override;

private:
    FaultInjector& m_faults;
};

} // namespace Platform
