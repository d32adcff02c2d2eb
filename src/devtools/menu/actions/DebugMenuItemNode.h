// A folder or a button in the debug menu's tree. Nodes are shared, since a row on screen may outlive its removal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace MIREL::DebugMenu {

enum class NodeType { Button, Folder };

class DebugMenuItemNode : public std::enable_shared_from_this<DebugMenuItemNode> {
public:
    using Pointer = std::shared_ptr<DebugMenuItemNode>;

    bool IsFolder() const { return Type == NodeType::Folder; }
    std::size_t ChildCount() const { return Children.size(); }
    bool ContainsChild(std::string_view part) const { return GetChild(part) != nullptr; }
    // Null when there is none of that name.
    Pointer GetChild(std::string_view part) const;

    // These throw when the name is taken.
    Pointer AddFolder(const std::string& name);
    Pointer AddButton(const std::string& name, std::function<void()> action, bool hideDebugMenuOnClick = true);
    void RemoveChild(const std::string& childName);

    std::string Name;
    NodeType Type = NodeType::Folder;
    std::vector<Pointer> Children; // In the order of their adding.
    std::weak_ptr<DebugMenuItemNode> Parent;
    std::function<void()> Action;
    bool HideOnClick = false;
};

} // namespace MIREL::DebugMenu
