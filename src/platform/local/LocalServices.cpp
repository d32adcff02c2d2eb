#include "platform/local/LocalServices.h"

#include "platform/Services.h"
#include "platform/local/FaultInjector.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalCrashReporter.h"
#include "platform/local/LocalReachability.h"
#include "platform/local/accounts/LocalAccountSignIn.h"
#include "platform/local/accounts/LocalGamesService.h"
#include "platform/local/cloud/LocalCloud.h"
#include "platform/local/phone/LocalAdNetwork.h"
#include "platform/local/phone/LocalAndroidRuntime.h"
#include "platform/local/phone/LocalAppStore.h"

namespace Platform {

void InstallLocalServices(const Host::Options& options) {
    FaultInjector& faults = FaultInjector::Get();
    const auto server = std::make_shared<CloudServer>(options.cloudFile);
    const auto store = std::make_shared<LocalAppStore>(options.dataDir, faults);

    Services& services = Services::Get();
    services.cloud = std::make_shared<LocalCloud>(server, options.dataDir, faults);
    services.crashReporter = std::make_shared<LocalCrashReporter>(options.dataDir);
    services.reachability = std::make_shared<LocalReachability>(faults);
    services.accountSignIn = std::make_shared<LocalAccountSignIn>(CloudLink(server, faults));
    services.gamesService = std::make_shared<LocalGamesService>(options, CloudLink(server, faults));
    services.analytics = std::make_shared<LocalAnalytics>(options.dataDir, faults);
    services.attribution = std::make_shared<LocalAttribution>(options.dataDir, faults);
    services.adNetwork = std::make_shared<LocalAdNetwork>(faults);
    services.storeUpdates = store;
    services.storeReview = store;
    services.androidRuntime = std::make_shared<LocalAndroidRuntime>(options.dataDir, faults);
}

} // namespace Platform
