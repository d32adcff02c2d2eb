// The debug menu's main page: shows the tree of action buttons one folder at a time, from the top whenever it opens.
#pragma once

#include "devtools/menu/ButtonList.h"
#include "devtools/menu/actions/DebugMenuItemNode.h"

namespace MIREL::DebugMenu {

class DebugMenuActionsPage : public Host::Component {
    Q_OBJECT
    SETTING(QString, backCharacter, "←")
    SETTING(QString, folderArrowCharacter, "▶")
    BINDING(MIREL::DebugMenu::ButtonList*, buttonList)

public:
    // Splits at each slash and backslash, and drops empty parts.
    static std::vector<std::string> GetParts(std::string_view path);

    // Neither changes the rows on screen: they follow when their folder is next shown.
    void AddButton(std::string_view path, std::function<void()> action, bool hideDebugMenuOnClick = true);
    void RemoveButton(std::string_view path);
    bool ButtonPathExists(std::string_view path) const;

Q_SIGNALS:
    void hideRequested();

private:
    using Node = DebugMenuItemNode::Pointer;

    void OnEnable() override;
    void SetupPage(const Node& node);
    void Press(const Node& node);

    // The root, and then the node of each part for as long as there is one.
    std::vector<Node> Follow(const std::vector<std::string>& parts) const;

    Node m_rootNode = std::make_shared<DebugMenuItemNode>();
};

} // namespace MIREL::DebugMenu
