/*
 * Keeps the open views in a vector whose last element is the one on show. Push hides the previous
 * top and adds a view, and Back destroys the top and reveals the one below. The callbacks given to
 * the views lead back here, so a press in one view opens the next.
 */
#include "devtools/menu/inspector/InspectorStack.h"

#include "host/scene/Templates.h"

namespace MIREL::DebugMenu {

REGISTER_COMPONENT(InspectorStack);

template <class View>
View* InspectorStack::Push(QQmlComponent& source) {
    if (!IsEmpty())
        m_stack.back()->setVisible(false);
    m_stack.push_back(Host::Instantiate(source, this));
    Host::Stretch(m_stack.back());
    // Listeners hear of the new view before the caller has filled it with Init or InspectObject.
    Q_EMIT OnStackChanged();
    return qobject_cast<View*>(m_stack.back());
}

void InspectorStack::AddSceneHierarchyView(const QList<QQuickItem*>& objects) {
    Push<SceneHierarchyViewStackElement>(*m_sceneHierarchyView)
        ->Init(objects, std::bind_front(&InspectorStack::GoDownInto, this),
               std::bind_front(&InspectorStack::Inspect, this));
}

void InspectorStack::AddShelfView(const InspectorShelf& shelf) {
    Push<ShelfView>(*m_shelfView)->Init(shelf.Items, std::bind_front(&InspectorStack::Inspect, this));
}

void InspectorStack::AddInspectorView(const QVariant& targetObject, InspectorConfig::Pointer config) {
    // Checking before the push keeps a rejected target from leaving an empty view on the stack.
    InspectorView::CheckTarget(targetObject);
    Push<InspectorView>(*m_inspectorView)->InspectObject(targetObject, std::move(config));
}

void InspectorStack::Back() {
    if (IsEmpty())
        return;
    Host::Destroy(m_stack.back());
    m_stack.pop_back();
    if (!IsEmpty())
        m_stack.back()->setVisible(true);
    Q_EMIT OnStackChanged();
}

void InspectorStack::ClearStack() {
    std::for_each(m_stack.rbegin(), m_stack.rend(), Host::Destroy);
    m_stack.clear();
    Q_EMIT OnStackChanged();
}

void InspectorStack::GoDownInto(const QQuickItem* object) {
    // An item without children would open an empty list, so pressing its row does nothing.
    if (!object->childItems().isEmpty())
        AddSceneHierarchyView(object->childItems());
}

} // namespace MIREL::DebugMenu
