// One segment of a path in the console's command tree: a folder while it has children, else a command.
// Nodes are shared, since a row on screen may outlive its removal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vosk::VoskDebug {

class CommandNode : public std::enable_shared_from_this<CommandNode> {
public:
    using Pointer = std::shared_ptr<CommandNode>;

    explicit CommandNode(std::string name, std::function<void()> action = {})
        : Name(std::move(name)), Action(std::move(action)) {}

    Pointer Parent() const { return m_parent.lock(); }
    bool IsRoot() const { return m_parent.expired(); }
    bool IsWithin(const CommandNode& node) const;

    std::size_t ChildCount() const { return m_childNodes.size(); }
    auto begin() const { return m_childNodes.begin(); }
    auto end() const { return m_childNodes.end(); }

    // These give null when there is no such child.
    Pointer GetChild(std::size_t index) const;
    Pointer FindChild(std::string_view name) const;

    void AppendChild(const Pointer& node);
    // Removes the node from anywhere below this one; false when it is not there.
    bool RemoveChild(const Pointer& node);

    const std::string Name;
    const std::function<void()> Action;

private:
    std::weak_ptr<CommandNode> m_parent;
    std::vector<Pointer> m_childNodes;
};

} // namespace Vosk::VoskDebug
