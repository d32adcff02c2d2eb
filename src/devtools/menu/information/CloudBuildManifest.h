// What a build pipeline says of the build, in a JSON file among the assets. A build without one has empty fields.
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <string_view>

namespace MIREL::DebugMenu {

struct CloudBuildManifest {
    static CloudBuildManifest Load(std::string_view assetName);

    std::string scmCommitId;
    std::string scmBranch;
    std::string buildNumber;
    std::string buildStartTime;
    std::string projectId;
    std::string bundleId;
    std::string qtVersion;
    std::string xcodeVersion;
    std::string cloudBuildTargetName;
};
BOOST_DESCRIBE_STRUCT(CloudBuildManifest, (),
                      (scmCommitId, scmBranch, buildNumber, buildStartTime, projectId, bundleId, qtVersion,
                       xcodeVersion, cloudBuildTargetName))

} // namespace MIREL::DebugMenu
