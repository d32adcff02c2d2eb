// The three kinds of view on the inspector's stack. The row of an object that dies can no longer be pressed.
#pragma once

#include "devtools/menu/ButtonList.h"
#include "devtools/menu/inspector/InspectorConfig.h"
#include "devtools/menu/inspector/InspectorShelf.h"

namespace MIREL::DebugMenu {

// Lists items: a row goes down into its item, and the button inside it inspects the item.
class SceneHierarchyViewStackElement : public Host::Component {
    Q_OBJECT
    BINDING(MIREL::DebugMenu::ButtonList*, buttonList)

public:
    using Callback = std::function<void(QQuickItem*)>;

    void Init(const QList<QQuickItem*>& objects, const Callback& onSelected, const Callback& onInspectionRequested);
};

class ShelfView : public Host::Component {
    Q_OBJECT
    BINDING(MIREL::DebugMenu::ButtonList*, buttonList)

public:
    void Init(const std::vector<InspectorShelfItem>& objects,
              const std::function<void(QObject*)>& onInspectionRequested);
};

// Shows the values that one object had when the view was built.
class InspectorView : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, rows)

public:
    // Throws for a missing target and for a primitive one.
    static void CheckTarget(const QVariant& targetObject);

    // Without a configuration it takes the one that suits the object.
    void InspectObject(const QVariant& targetObject, InspectorConfig::Pointer config = nullptr);

private:
    void BuildInspector(const QVariant& targetObject, const InspectorConfig& config);
    void ClearInspector();
};

} // namespace MIREL::DebugMenu
