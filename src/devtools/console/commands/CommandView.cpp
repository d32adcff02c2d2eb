/*
 * Keeps the tree of commands and shows one folder of it as rows. Add and Remove change the tree,
 * and the rows follow only at a Refresh, which destroys them all and builds those of m_currentNode
 * anew. Taps on folder rows move m_currentNode through ToNext and ToPrev, which refresh by
 * themselves.
 */
#include "devtools/console/commands/CommandView.h"

#include "devtools/console/Console.h"
#include "host/Text.h"
#include "host/scene/Templates.h"

namespace Vosk::VoskDebug {
namespace {

QStringList Segments(std::string_view path) {
    return Host::ToQString(path).split('/');
}

// The console is hidden before the action runs. The wrapper is a callable even around an empty
// action, hence the check inside.
std::function<void()> ClosingFirst(std::function<void()> action) {
    return [action = std::move(action)] {
        Console::Close();
        if (action)
            action();
    };
}

} // namespace

REGISTER_COMPONENT(CommandView);

void CommandView::Add(std::string_view path, std::function<void()> action, bool refresh, bool autoClose) {
    if (autoClose)
        action = ClosingFirst(std::move(action));
    CommandNode::Pointer node = m_root;
    for (QStringList rest = Segments(path); !rest.isEmpty();) {
        const std::string name = rest.takeFirst().toStdString();
        // Only the last segment gets the action. "Tools/Reset" makes Tools without one, then Reset
        // with it; a later "Tools/Refill" finds Tools and adds just Refill.
        if (!node->FindChild(name))
            node->AppendChild(std::make_shared<CommandNode>(name, rest.isEmpty() ? action : nullptr));
        node = node->FindChild(name);
    }
    if (refresh)
        Refresh();
}

void CommandView::Remove(std::string_view path, bool refresh) {
    if (const CommandNode::Pointer node = Find(path))
        Detach(node);
    if (refresh)
        Refresh();
}

// A path has at least one segment, so the result is a node below the root or null, never the root
// itself. Detach relies on this for its parent.
CommandNode::Pointer CommandView::Find(std::string_view path) const {
    CommandNode::Pointer node = m_root;
    for (const QString& segment : Segments(path))
        if (node)
            node = node->FindChild(segment.toStdString());
    return node;
}

void CommandView::Refresh() {
    ClearView();
    if (m_currentNode != m_root)
        AddRow(*m_toPrevTemplate, m_currentNode->Name, [this] { ToPrev(); });
    for (const CommandNode::Pointer& child : *m_currentNode) {
        // The row holds the child itself, so the node stays alive for as long as the row's action
        // does.
        if (child->ChildCount() > 0)
            AddRow(*m_toNextTemplate, child->Name, [this, child] { ToNext(child); });
        else
            AddRow(*m_itemViewTemplate, child->Name, child->Action);
    }
}

void CommandView::OnEnable() {
    ToNext(m_root);
}

void CommandView::ClearView() {
    std::ranges::for_each(std::exchange(m_itemViewList, {}), Host::Destroy);
}

void CommandView::AddRow(QQmlComponent& source, const std::string& name, std::function<void()> action) {
    auto* row = m_itemViewList.emplace_back(qobject_cast<NameItemView*>(Host::Instantiate(source, m_content)));
    row->SetName(name);
    row->Action = std::move(action);
}

void CommandView::ToNext(CommandNode::Pointer node) {
    m_currentNode = std::move(node);
    Refresh();
}

void CommandView::ToPrev() {
    ToNext(m_currentNode->IsRoot() ? m_root : m_currentNode->Parent());
}

// Removing "Tools/Reset" when Reset is the last child of Tools takes Tools along and stops at the
// root. A folder with an action of its own stays, as a command again.
void CommandView::Detach(const CommandNode::Pointer& node) {
    const CommandNode::Pointer parent = node->Parent();
    parent->RemoveChild(node);
    // The removed node keeps its link to its children and they to it, so a page open anywhere
    // below it is still recognised and goes back to the top.
    if (m_currentNode->IsWithin(*node))
        m_currentNode = m_root;
    if (parent != m_root && !parent->Action && parent->ChildCount() == 0)
        Detach(parent);
}

} // namespace Vosk::VoskDebug
