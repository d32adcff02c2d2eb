// Fills Platform::Services with the versions that run on this machine and send nothing off it.
#pragma once

#include "host/Options.h"

namespace Platform {

void InstallLocalServices(const Host::Options& options);

} // namespace Platform
