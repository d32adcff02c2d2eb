/*
 * Writes facts as lines of label and value beneath a separator. The build block is made once and
 * kept for the application, while the device block is put together anew on each call.
 */
#include "devtools/menu/email/Report.h"

#include "devtools/device/ProjectInfo.h"
#include "host/PerApp.h"

namespace MIREL::DebugMenu {

namespace {

struct BuildBlock {
    std::string cached;
};

std::string Line(std::string_view label, std::string_view value) {
    return fmt::format("{}: {}\n", label, value);
}

} // namespace

std::string CloudBuildInfo::Generate(const CloudBuildManifest& buildManifest) {
    std::string& block = Host::PerApp<BuildBlock>().cached;
    // A finished block starts with the separator, so empty can only mean not yet made. Later calls
    // ignore their argument: the manifest must be loaded before the first call, or its blank
    // fields stay for the run.
    if (!block.empty())
        return block;
    block = fmt::format("{}\n", SEPERATOR);
    block += Line("Cloud Build Target Name", buildManifest.cloudBuildTargetName);
    block += Line("Project Id", buildManifest.projectId);
    block += Line("Bundle Id", buildManifest.bundleId);
    block += Line("Build Version", ProjectInfo().Version);
    block += Line("Build Number", buildManifest.buildNumber);
    block += Line("Branch", buildManifest.scmBranch);
    block += Line("Qt Version", buildManifest.qtVersion);
    block += Line("xCode Version", buildManifest.xcodeVersion);
    block += Line("Commit Id", buildManifest.scmCommitId);
    block += Line("Build Start Time", buildManifest.buildStartTime);
    // The extra line break sets the report's text apart from the build facts.
    return block += '\n';
}

std::string DeviceInfo::Generate(const DeviceInfoManifest& deviceInfo) {
    std::string block = fmt::format("{}\n", SEPERATOR);
    for (const DeviceInfoManifest::Fact& fact : deviceInfo.Facts())
        block += Line(fact.label, fact.value);
    return block;
}

} // namespace MIREL::DebugMenu
