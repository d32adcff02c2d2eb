// Whether, and by what means, the device can reach the internet.
#pragma once

#include <boost/describe/enum.hpp>

namespace Platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
BOOST_DESCRIBE_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

class Reachability {
public:
    virtual ~Reachability() = default;

    virtual NetworkReachability Current() const = 0;
};

} // namespace Platform
