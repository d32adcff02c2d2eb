/*
 * Ties a helper's buttons to its lifetime: OnStart creates the menu if needed, adds the buttons
 * and records their paths, and OnDestroy removes exactly those.
 */
#include "devtools/bridge/DebugMenuMono.h"

#include "devtools/menu/DebugMenu.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"

namespace Vosk {

using Menu = MIREL::DebugMenu::DebugMenu;

void DebugMenuMono::SafeInit() {
    if (!Menu::Exists())
        Host::Instantiate("VOSK_DebugMenu", Host::Scenes::Persistent());
}

void DebugMenuMono::OnStart() {
    SafeInit();
    for (auto& [button, method] : GetMethodEnumerator()) {
        // A row stays on screen after its helper has gone, until its folder is shown again.
        auto action = [self = QPointer(this), run = std::move(method)] {
            // The action may hold a raw pointer to the helper, so it must not run once the helper
            // is deleted or marked as destroyed.
            if (self && !self->IsDestroyed())
                run();
        };
        Menu::Instance().AddButton(button.path, std::move(action), button.hideDebugMenuOnClick);
        m_addedPaths.push_back(button.path);
    }
}

void DebugMenuMono::OnDestroy() {
    // The menu may have gone before the helper, and then there is nothing to remove.
    if (Menu::Exists())
        for (const std::string& path : m_addedPaths)
            Menu::Instance().RemoveButton(path);
}

} // namespace Vosk
