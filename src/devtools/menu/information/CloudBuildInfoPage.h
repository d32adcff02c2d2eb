// Lists the build's manifest.
#pragma once

#include "devtools/menu/information/AbstractInfoSubPage.h"
#include "devtools/menu/information/CloudBuildManifest.h"

namespace MIREL::DebugMenu {

class CloudBuildInfoPage : public AbstractInfoSubPage {
    Q_OBJECT

public:
    // Replaces the whole manifest; rows that already exist keep their old text.
    void Initialize() override;

    // EmailPage reads this for its report's build block.
    CloudBuildManifest BuildManifest;

private:
    void AddElements() override;
};

} // namespace MIREL::DebugMenu
