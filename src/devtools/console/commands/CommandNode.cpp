/*
 * Searches and edits the command tree. A parent owns its children and they point back weakly, so
 * the two do not keep each other alive.
 */
#include "devtools/console/commands/CommandNode.h"

namespace Vosk::VoskDebug {

bool CommandNode::IsWithin(const CommandNode& node) const {
    return this == &node || (!IsRoot() && Parent()->IsWithin(node));
}

CommandNode::Pointer CommandNode::GetChild(std::size_t index) const {
    return index < ChildCount() ? m_childNodes[index] : nullptr;
}

CommandNode::Pointer CommandNode::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(m_childNodes, name, &CommandNode::Name);
    return found == end() ? nullptr : *found;
}

void CommandNode::AppendChild(const Pointer& node) {
    if (!node)
        return;
    // The node must itself be held by a shared_ptr, or the child would get an empty parent and
    // pass for a root. Removal leaves this link in place.
    node->m_parent = weak_from_this();
    m_childNodes.push_back(node);
}

bool CommandNode::RemoveChild(const Pointer& node) {
    return std::erase(m_childNodes, node) > 0 ||
           std::ranges::any_of(m_childNodes, [&](const Pointer& child) { return child->RemoveChild(node); });
}

} // namespace Vosk::VoskDebug
