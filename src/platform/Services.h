// The outside services of this run of the app. The game reaches them only here, and only through their interfaces,
// so putting a hosted service in place of a local one is one assignment at start-up.
#pragma once

#include "host/PerApp.h"

#include <memory>

namespace Platform {

class Cloud;
class CrashReporter;
class Reachability;

struct Services {
    static Services& Get() { return Host::PerApp<Services>(); }

    std::shared_ptr<Cloud> cloud;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<Reachability> reachability;
};

} // namespace Platform
