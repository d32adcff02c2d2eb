// The developers' overlay: a tree of action buttons, with tab pages that open over it. It knows nothing of the game.
#pragma once

#include "devtools/menu/AbstractDebugMenuTabPage.h"
#include "devtools/menu/IDebugMenuSummoner.h"
#include "devtools/menu/actions/DebugMenuActionsPage.h"

namespace MIREL::DebugMenu {

class DebugMenu : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, rootObject)
    BINDING(Host::Button*, closeButton)
    BINDING(MIREL::DebugMenu::ButtonList*, tabBar)
    BINDING(MIREL::DebugMenu::DebugMenuActionsPage*, actionsPage)
    BINDING_LIST(MIREL::DebugMenu::AbstractDebugMenuTabPage, pages)

public:
    static bool Exists();
    // Throws while there is no menu.
    static DebugMenu& Instance();

    void Show();
    void Hide();

    void AddSummoner(const IDebugMenuSummoner* summoner);
    void RemoveSummoner(const IDebugMenuSummoner* summoner);

    // "Tools/Reset" is the button Reset in the folder Tools. Throws when the path is taken.
    void AddButton(std::string_view path, std::function<void()> action, bool hideDebugMenuOnClick = true);
    // Takes the folders that it leaves empty along. Throws when there is no such path.
    void RemoveButton(std::string_view path);

    template <class T>
    T* GetPage() const {
        const auto found = std::ranges::find_if(m_pages, [](auto* page) { return qobject_cast<T*>(page); });
        return found == m_pages.end() ? nullptr : static_cast<T*>(*found);
    }

Q_SIGNALS:
    void OnShow();
    void OnHide();

private:
    void OnCreate() override;
    void OnStart() override;

    void AddTab(AbstractDebugMenuTabPage* page);
    void HandleTabButtonClicked(const AbstractDebugMenuTabPage* page);
    void HandleTabClosed(AbstractDebugMenuTabPage* page);
    void EnableAllTabs();
};

} // namespace MIREL::DebugMenu
