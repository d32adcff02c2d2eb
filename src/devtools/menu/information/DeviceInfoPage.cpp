/*
 * Shows each captured fact as a row; the record is made on first need and replaced whenever
 * Initialize runs again.
 */
#include "devtools/menu/information/DeviceInfoPage.h"

namespace MIREL::DebugMenu {

REGISTER_COMPONENT(DeviceInfoPage);

const DeviceInfoManifest& DeviceInfoPage::Manifest() {
    if (!m_manifest)
        Initialize();
    return *m_manifest;
}

void DeviceInfoPage::AddElements() {
    for (const DeviceInfoManifest::Fact& fact : Manifest().Facts())
        AddElement(fact.title, fact.value);
}

} // namespace MIREL::DebugMenu
