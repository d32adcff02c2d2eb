// The console's command page: shows the command tree one folder at a time, from the top whenever it opens.
#pragma once

#include "devtools/console/commands/CommandNode.h"
#include "devtools/console/commands/NameItemView.h"

#include <QQmlComponent>

namespace Vosk::VoskDebug {

class CommandView : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, content)
    BINDING(QQmlComponent*, toPrevTemplate)
    BINDING(QQmlComponent*, toNextTemplate)
    BINDING(QQmlComponent*, itemViewTemplate)

public:
    // A path is split at each slash, and its empty segments count.
    void Add(std::string_view path, std::function<void()> action, bool refresh, bool autoClose);
    // Takes the folders that it leaves empty along.
    void Remove(std::string_view path, bool refresh);
    CommandNode::Pointer Find(std::string_view path) const;

    void Refresh();

private:
    void OnEnable() override;
    void ClearView();
    void AddRow(QQmlComponent& source, const std::string& name, std::function<void()> action);
    void ToNext(CommandNode::Pointer node);
    void ToPrev();
    void Detach(const CommandNode::Pointer& node);

    const CommandNode::Pointer m_root = std::make_shared<CommandNode>("root");
    CommandNode::Pointer m_currentNode = m_root;
    std::vector<NameItemView*> m_itemViewList;
};

} // namespace Vosk::VoskDebug
