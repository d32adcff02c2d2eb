// The inspector's views, each lying over the one that it was opened from.
#pragma once

#include "devtools/menu/inspector/InspectorViews.h"

namespace MIREL::DebugMenu {

class InspectorStack : public Host::Component {
    Q_OBJECT
    BINDING(QQmlComponent*, sceneHierarchyView)
    BINDING(QQmlComponent*, inspectorView)
    BINDING(QQmlComponent*, shelfView)

public:
    bool IsEmpty() const { return m_stack.empty(); }

    void AddSceneHierarchyView(const QList<QQuickItem*>& objects);
    void AddShelfView(const InspectorShelf& shelf);
    // Throws for a missing target and for a primitive one.
    void AddInspectorView(const QVariant& targetObject, InspectorConfig::Pointer config = nullptr);

    void Back();
    void ClearStack();

Q_SIGNALS:
    void OnStackChanged();

private:
    template <class View>
    View* Push(QQmlComponent& source);

    void GoDownInto(const QQuickItem* object);
    void Inspect(QObject* object) { AddInspectorView(QVariant::fromValue(object)); }

    std::vector<QQuickItem*> m_stack;
};

} // namespace MIREL::DebugMenu
