// Named objects that the inspector offers beside the scenes.
#pragma once

#include <QPointer>

#include <string>
#include <vector>

namespace MIREL::DebugMenu {

struct InspectorShelfItem {
    std::string Name;
    QPointer<QObject> Object;
};

struct InspectorShelf {
    std::vector<InspectorShelfItem> Items;
};

} // namespace MIREL::DebugMenu
