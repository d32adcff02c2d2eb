/*
 * Loads the build's manifest and lists its fields as rows. Initialize has to run before the page
 * is first enabled, because the rows are made once and do not follow later changes to the
 * manifest.
 */
#include "devtools/menu/information/CloudBuildInfoPage.h"

#include "devtools/device/ProjectInfo.h"

namespace MIREL::DebugMenu {

REGISTER_COMPONENT(CloudBuildInfoPage);

void CloudBuildInfoPage::Initialize() {
    BuildManifest = CloudBuildManifest::Load("BuildManifest");
}

void CloudBuildInfoPage::AddElements() {
    AddElement("Cloud Build Target Name", BuildManifest.cloudBuildTargetName);
    AddElement("Project Id", BuildManifest.projectId);
    AddElement("Bundle Id", BuildManifest.bundleId);
    // The version comes from the project itself, so it does not depend on the manifest asset.
    AddElement("Version", ProjectInfo().Version);
    AddElement("Build Number", BuildManifest.buildNumber);
    AddElement("Branch", BuildManifest.scmBranch);
    AddElement("Qt Version", BuildManifest.qtVersion);
    AddElement("xCode Version", BuildManifest.xcodeVersion);
    AddElement("Commit Id", BuildManifest.scmCommitId);
    AddElement("Build Start Time", BuildManifest.buildStartTime);
}

} // namespace MIREL::DebugMenu
