#include "platform/local/LocalServices.h"

#include "platform/Services.h"
#include "platform/local/FaultInjector.h"
#include "platform/local/LocalCrashReporter.h"
#include "platform/local/LocalReachability.h"
#include "platform/local/cloud/LocalCloud.h"

namespace Platform {

void InstallLocalServices(const Host::Options& options) {
    FaultInjector& faults = FaultInjector::Get();
    const auto server = std::make_shared<CloudServer>(options.cloudFile);

    Services& services = Services::Get();
    services.cloud = std::make_shared<LocalCloud>(server, options.dataDir, faults);
    services.crashReporter = std::make_shared<LocalCrashReporter>(options.dataDir);
    services.reachability = std::make_shared<LocalReachability>(faults);
}

} // namespace Platform
