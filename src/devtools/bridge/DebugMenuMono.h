// The base of the game's debug helpers. A helper's buttons are in the debug menu from its start until it goes.
#pragma once

#include "host/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Vosk {

// Where a button sits in the menu, and whether the menu hides once it has run.
struct DebugMenu {
    std::string path;
    bool hideDebugMenuOnClick = true;
};

class DebugMenuMono : public Host::Component {
    Q_OBJECT

public:
    using Buttons = std::vector<std::pair<DebugMenu, std::function<void()>>>;

    // Makes the menu unless it exists.
    static void SafeInit();

    // The helper's buttons in the menu's order: `return {{{"RDB/Online"}, [this] { GoOnline(); }}};`
    virtual Buttons GetMethodEnumerator() = 0;

protected:
    // A helper that overrides one of these calls it.
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<std::string> m_addedPaths;
};

} // namespace Vosk
