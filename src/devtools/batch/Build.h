// The entry points of the batch build. Each works out a configuration from the command line and runs its platform's
// builder with the environment switched to it. They throw when no package has been made.
#pragma once

#include "devtools/batch/BatchCommand.h"

struct BuildPlatformInfo {
    enum class Platform { Android, PC, iOS };
};

class Build {
public:
    static void BatchBuildAndroid(const BatchCommand& command) { BatchBuild(Platform::Android, command); }
    static void BatchBuildPC(const BatchCommand& command) { BatchBuild(Platform::PC, command); }
    static void BatchBuildiOS(const BatchCommand& command) { BatchBuild(Platform::iOS, command); }

private:
    using Platform = BuildPlatformInfo::Platform;

    static void BatchBuild(Platform buildPlatform, const BatchCommand& command);
};
