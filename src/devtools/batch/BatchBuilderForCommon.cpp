/*
 * Runs a build in fixed steps: log the configuration, back up, build, restore. The platform's
 * builder supplies the steps through virtual methods.
 */
#include "devtools/batch/BatchBuilderForCommon.h"

#include "engine/Enum.h"
#include "framework/environment/ZPH_Environment.h"
#include "host/PlatformLog.h"

#include <QScopeGuard>

#include <fmt/ranges.h>

void BatchBuilderForCommon::Run() {
    Trace();
    BackUp();
    // The guard is set after BackUp, so a BackUp that throws is not followed by Restore. Restore
    // may run while an exception is passing through and must not throw itself.
    const auto restore = qScopeGuard([this] { Restore(); });
    BuildSetting();
}

void BatchBuilderForCommon::Trace() const {
    Settings settings{
        {"buildType", Gostop::EnumName(buildType)},
        {"projectType", ZPH_Environment::ProjectName()},
        {"storeType", Gostop::EnumName(ZPH_Environment::GetStoreType())},
        {"serverType", Gostop::EnumName(ZPH_Environment::GetServerType())},
        {"identifier", identifier},
        {"productName", productName},
        {"binaryFileName", BinaryFileName},
        {"outputDir", outputDir},
        {"development", fmt::to_string(development)},
        {"usePlayerLog", fmt::to_string(usePlayerLog)},
        {"levels", fmt::to_string(fmt::join(levels, ", "))},
    };
    // The platform's own settings follow the common ones in the same log entry.
    std::ranges::copy(PlatformSettings(), std::back_inserter(settings));

    std::string text = "Build Configuration";
    for (const auto& [name, value] : settings)
        text += fmt::format("\n{} {}", name, value);
    Host::PlatformLog::Write(Host::LogType::Log, text);
}
