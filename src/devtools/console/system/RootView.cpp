/*
 * Finds groups by name and makes those that are new, so pairs under one name meet in one group.
 */
#include "devtools/console/system/RootView.h"

#include "host/scene/Templates.h"

namespace Vosk::VoskDebug {

GroupView* RootView::CreateGroup(const std::string& name) {
    // A reference into the map: a new name gets a null entry, which is then filled in place.
    GroupView*& group = m_groups[name];
    if (!group) {
        group = qobject_cast<GroupView*>(Host::Instantiate(*m_groupViewTemplate, m_content));
        group->SetName(name);
    }
    return group;
}

void RootView::Append(const std::string& name, std::string_view key, std::string_view value) {
    CreateGroup(name)->Append(key, value);
}

void RootView::Remove() {
    // The map is emptied first, so it holds no pointer to a destroyed group.
    for (const auto& [name, group] : std::exchange(m_groups, {}))
        Host::Destroy(group);
}

} // namespace Vosk::VoskDebug
