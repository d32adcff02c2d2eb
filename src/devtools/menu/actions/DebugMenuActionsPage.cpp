/*
 * Keeps the tree of actions and draws one folder of it as a list of buttons. Paths are cut into
 * parts, and Follow walks these from the root; adding, removing and looking up all judge by how
 * far it got. A press either draws the folder or runs the action.
 */
#include "devtools/menu/actions/DebugMenuActionsPage.h"

#include "devtools/menu/ArgumentNullError.h"
#include "host/Text.h"

#include <QScopeGuard>

namespace MIREL::DebugMenu {

REGISTER_COMPONENT(DebugMenuActionsPage);

std::vector<std::string> DebugMenuActionsPage::GetParts(std::string_view path) {
    std::vector<std::string> parts;
    // Both "Tools/Reset" and "\Tools//Reset/" give Tools and Reset. A path of nothing but slashes
    // gives no parts.
    for (const QString& part : Host::ToQString(path).replace('\\', '/').split('/', Qt::SkipEmptyParts))
        parts.push_back(part.toStdString());
    return parts;
}

void DebugMenuActionsPage::AddButton(std::string_view path, std::function<void()> action, bool hideDebugMenuOnClick) {
    if (path.empty() || !action)
        throw ArgumentNullError(path.empty() ? "path" : "action");
    const std::vector<std::string> parts = GetParts(path);
    // The chain begins with the root. For "Tools/Reset", three nodes mean that the path is taken,
    // two that only Tools exists, and one that neither does.
    std::vector<Node> chain = Follow(parts);
    // Nobody could reach a button that lay beneath another.
    if (chain.size() > parts.size() || !chain.back()->IsFolder())
        throw std::logic_error(fmt::format("Cannot add button at {}. A button/folder already exists!", path));
    // Makes the missing folders, but leaves the last part for the button. The check comes first,
    // so a refused path adds no folders.
    while (chain.size() < parts.size())
        chain.push_back(chain.back()->AddFolder(parts[chain.size() - 1]));
    chain.back()->AddButton(parts.back(), std::move(action), hideDebugMenuOnClick);
}

void DebugMenuActionsPage::RemoveButton(std::string_view path) {
    if (path.empty())
        throw ArgumentNullError("path");
    if (!ButtonPathExists(path))
        throw std::logic_error(fmt::format("Cannot remove the button {}. It does not exist.", path));
    const std::vector<Node> chain = Follow(GetParts(path));
    // Climbs from the end of the path: with "Tools/Reset", Reset goes first, then Tools if that
    // left it empty. The root at index 0 stays. A folder that still has children stops the climb,
    // so naming one removes nothing.
    for (std::size_t i = chain.size() - 1; i > 0 && chain[i]->ChildCount() == 0; --i)
        chain[i - 1]->RemoveChild(chain[i]->Name);
}

bool DebugMenuActionsPage::ButtonPathExists(std::string_view path) const {
    const std::vector<std::string> parts = GetParts(path);
    return Follow(parts).size() > parts.size();
}

void DebugMenuActionsPage::OnEnable() {
    SetupPage(m_rootNode);
}

void DebugMenuActionsPage::SetupPage(const Node& node) {
    m_buttonList->Clear();
    // The root needs no way back. Elsewhere the button holds the parent weakly, and leads to the
    // root once that parent is gone.
    if (node != m_rootNode)
        m_buttonList
            ->AddButton(m_backCharacter.toStdString() + " Back",
                        [this, parent = node->Parent] { SetupPage(parent.expired() ? m_rootNode : parent.lock()); })
            ->setObjectName("folderBack");
    for (const Node& child : node->Children) {
        // The arrow is for the caption alone; the object name stays the node's plain name.
        const std::string arrow = child->IsFolder() ? ' ' + m_folderArrowCharacter.toStdString() : "";
        m_buttonList->AddButton(child->Name + arrow, [this, child] { Press(child); })
            ->setObjectName(Host::ToQString(child->Name));
    }
}

void DebugMenuActionsPage::Press(const Node& node) {
    if (node->IsFolder())
        return SetupPage(node);
    // A button that throws, as the crash tests do, still leaves the menu hidden.
    const auto hide = qScopeGuard([&] {
        if (node->HideOnClick)
            Q_EMIT hideRequested();
    });
    node->Action();
}

std::vector<DebugMenuActionsPage::Node> DebugMenuActionsPage::Follow(const std::vector<std::string>& parts) const {
    std::vector<Node> chain{m_rootNode};
    for (const std::string& part : parts) {
        // Stops at the first part that is not found, so the last node is the deepest match, and
        // the result is never empty.
        if (!chain.back()->ContainsChild(part))
            break;
        chain.push_back(chain.back()->GetChild(part));
    }
    return chain;
}

} // namespace MIREL::DebugMenu
