// The debug menu's look into the running program: walks down the scenes' items and shows the values of any of them.
#pragma once

#include "devtools/menu/AbstractDebugMenuTabPage.h"
#include "devtools/menu/inspector/InspectorStack.h"

namespace MIREL::DebugMenu {

class InspectorPage : public AbstractDebugMenuTabPage {
    Q_OBJECT
    BINDING(MIREL::DebugMenu::InspectorStack*, stack)
    BINDING(Host::Button*, homeButton)
    BINDING(Host::Button*, backStackButton)
    BINDING(Host::Button*, sceneViewButton)
    BINDING(Host::Button*, shelfViewButton)

public:
    void ShowSceneView();
    void ShowShelfView();

    InspectorShelf Shelf;

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateButtonStates();
};

} // namespace MIREL::DebugMenu
