// The local services need no network, so the device counts as online unless it is told otherwise.
#pragma once

#include "platform/Reachability.h"
#include "platform/local/FaultInjector.h"

namespace Platform {

class LocalReachability : public Reachability {
public:
    explicit LocalReachability(const FaultInjector& faults) : m_faults(faults) {}

    NetworkReachability Current() const override {
        return m_faults.IsOnline() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                   : NetworkReachability::NotReachable;
    }

private:
    const FaultInjector& m_faults;
};

} // namespace Platform
