/*
 * Keeps each folder's children under unique names. AddFolder makes every child, including those
 * that AddButton then turns into buttons, so the name check and the link to the parent stand in
 * one place.
 */
#include "devtools/menu/actions/DebugMenuItemNode.h"

#include <stdexcept>

namespace MIREL::DebugMenu {

DebugMenuItemNode::Pointer DebugMenuItemNode::GetChild(std::string_view part) const {
    // Names must match exactly, case included.
    const auto found = std::ranges::find(Children, part, &DebugMenuItemNode::Name);
    return found == Children.end() ? nullptr : *found;
}

DebugMenuItemNode::Pointer DebugMenuItemNode::AddFolder(const std::string& name) {
    if (ContainsChild(name))
        throw std::logic_error(fmt::format("Cannot add with the name \"{}\", it already exists", name));
    Pointer child = Children.emplace_back(std::make_shared<DebugMenuItemNode>());
    child->Name = name;
    // Weak, since the parent already owns the child and two shared pointers would keep both alive
    // forever. The parent must itself be held by a shared_ptr, or this link stays empty.
    child->Parent = weak_from_this();
    return child;
}

DebugMenuItemNode::Pointer DebugMenuItemNode::AddButton(const std::string& name, std::function<void()> action,
                                                        bool hideDebugMenuOnClick) {
    Pointer child = AddFolder(name);
    child->Type = NodeType::Button;
    child->Action = std::move(action);
    child->HideOnClick = hideDebugMenuOnClick;
    return child;
}

void DebugMenuItemNode::RemoveChild(const std::string& childName) {
    const Pointer child = GetChild(childName);
    if (!child)
        throw std::logic_error(fmt::format("Cannot remove child {}, it does not exist", childName));
    std::erase(Children, child);
}

} // namespace MIREL::DebugMenu
