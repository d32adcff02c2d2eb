/*
 * Ties the overlay together: summoners open it, the actions page holds its buttons, and tabs
 * switch between the pages above. OnCreate registers the one live menu and leaves it hidden;
 * OnStart then connects the summoners and builds the tabs. Buttons are added and removed by way of
 * the actions page, which asks in turn for the menu to hide.
 */
#include "devtools/menu/DebugMenu.h"

#include "devtools/menu/ArgumentNullError.h"
#include "host/PerApp.h"
#include "host/scene/Transform.h"

namespace MIREL::DebugMenu {
namespace {

QPointer<DebugMenu>& LiveMenu() {
    return Host::PerApp<QPointer<DebugMenu>>();
}

// Qt's connect merely warns about a null sender, so this turns the mistake into an exception.
const IDebugMenuSummoner* Required(const IDebugMenuSummoner* summoner) {
    return summoner ? summoner : throw ArgumentNullError("summoner");
}

} // namespace

REGISTER_COMPONENT(AbstractDebugMenuTabPage);
REGISTER_COMPONENT(DebugMenu);

bool DebugMenu::Exists() {
    // A menu that reports itself destroyed counts as none, even while the pointer to it is not yet
    // null.
    return LiveMenu() && !LiveMenu()->IsDestroyed();
}

DebugMenu& DebugMenu::Instance() {
    if (!Exists())
        throw std::logic_error("Instance is null (it must be initialized first)");
    return *LiveMenu();
}

void DebugMenu::Show() {
    m_rootObject->setVisible(true);
    // Sent on each call, also when the menu is already open, so listeners must bear repeats.
    Q_EMIT OnShow();
}

void DebugMenu::Hide() {
    m_rootObject->setVisible(false);
    Q_EMIT OnHide();
}

void DebugMenu::AddSummoner(const IDebugMenuSummoner* summoner) {
    // Adding a summoner twice makes two connections; a single RemoveSummoner drops both.
    connect(Required(summoner), &IDebugMenuSummoner::OnSummonRequested, this, &DebugMenu::Show);
}

void DebugMenu::RemoveSummoner(const IDebugMenuSummoner* summoner) {
    disconnect(Required(summoner), &IDebugMenuSummoner::OnSummonRequested, this, &DebugMenu::Show);
}

void DebugMenu::AddButton(std::string_view path, std::function<void()> action, bool hideDebugMenuOnClick) {
    m_actionsPage->AddButton(path, std::move(action), hideDebugMenuOnClick);
}

void DebugMenu::RemoveButton(std::string_view path) {
    m_actionsPage->RemoveButton(path);
}

void DebugMenu::OnCreate() {
    // Checked before the pointer is set, so a second menu leaves the first one registered.
    if (Exists())
        throw std::logic_error("Cannot have more than one Instance of DebugMenu active");
    LiveMenu() = this;
    m_rootObject->setVisible(false);
    m_closeButton->OnClick(this, [this] { Hide(); });
    connect(m_actionsPage, &DebugMenuActionsPage::hideRequested, this, &DebugMenu::Hide);
}

void DebugMenu::OnStart() {
    // A menu that OnCreate refused is not the live one, and connects nothing.
    if (this != LiveMenu())
        return;
    for (const QQuickItem* child : childItems())
        if (const auto* summoner = qobject_cast<const IDebugMenuSummoner*>(child))
            AddSummoner(summoner);
    for (AbstractDebugMenuTabPage* page : m_pages)
        if (page->HasButton())
            AddTab(page);
}

void DebugMenu::AddTab(AbstractDebugMenuTabPage* page) {
    page->TabButton =
        m_tabBar->AddButton(page->ButtonText().toStdString(), [=, this] { HandleTabButtonClicked(page); });
    // Each new tab goes to the front, so pages A, B, C get their tabs in the order C, B, A.
    Host::SetSiblingIndex(page->TabButton, 0);
    page->BackButton()->OnClick(this, [=, this] { HandleTabClosed(page); });
}

void DebugMenu::HandleTabButtonClicked(const AbstractDebugMenuTabPage* page) {
    for (AbstractDebugMenuTabPage* each : m_pages) {
        each->setVisible(each == page);
        // The open page's tab is disabled until another tab is chosen or the page is closed. Pages
        // without a caption have no tab, hence the null check.
        if (each->TabButton)
            each->TabButton->SetInteractable(each != page);
    }
}

void DebugMenu::HandleTabClosed(AbstractDebugMenuTabPage* page) {
    page->setVisible(false);
    EnableAllTabs();
}

void DebugMenu::EnableAllTabs() {
    for (const AbstractDebugMenuTabPage* page : m_pages)
        if (page->TabButton)
            page->TabButton->SetInteractable(true);
}

} // namespace MIREL::DebugMenu
