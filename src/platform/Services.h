// The outside services of this run of the app. The game reaches them only here, and only through their interfaces,
// so putting a hosted service in place of a local one is one assignment at start-up.
#pragma once

#include "host/PerApp.h"

#include <memory>

namespace Platform {

class AccountSignIn;
class AdNetwork;
class Analytics;
class AndroidRuntime;
class Attribution;
class Cloud;
class CrashReporter;
class GamesService;
class Reachability;
class StoreReview;
class StoreUpdates;

struct Services {
    static Services& Get() { return Host::PerApp<Services>(); }

    std::shared_ptr<Cloud> cloud;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<Reachability> reachability;
    std::shared_ptr<AccountSignIn> accountSignIn;
    std::shared_ptr<GamesService> gamesService;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<AdNetwork> adNetwork;
    std::shared_ptr<StoreUpdates> storeUpdates;
    std::shared_ptr<StoreReview> storeReview;
    std::shared_ptr<AndroidRuntime> androidRuntime;
};

} // namespace Platform
