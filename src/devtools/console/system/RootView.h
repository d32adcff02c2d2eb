// A page of named groups of keys and values.
#pragma once

#include "devtools/console/system/GroupView.h"

#include <map>

namespace Vosk::VoskDebug {

class RootView : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, content)
    BINDING(QQmlComponent*, groupViewTemplate)

public:
    // The group of that name; a new one goes below the others.
    GroupView* CreateGroup(const std::string& name);
    void Append(const std::string& name, std::string_view key, std::string_view value);
    // Removes every group.
    void Remove();

private:
    std::map<std::string, GroupView*> m_groups;
};

} // namespace Vosk::VoskDebug
