/*
 * Builds the contents of the stack's views. The two lists turn objects into buttons that report a
 * press through the callbacks they were given, and the inspector view runs the instructions of a
 * configuration. The lists hold objects that may die while they are shown, so each button is tied
 * to its object's lifetime.
 */
#include "devtools/menu/inspector/InspectorViews.h"

#include "devtools/menu/ArgumentNullError.h"

namespace MIREL::DebugMenu {

namespace {

// A null object disables the button at once. The button is the connection's context, so if it is
// destroyed first, Qt drops the connection and the lambda never sees a dead button.
void DisableWith(const QObject* object, Host::Button* button) {
    button->SetInteractable(object != nullptr);
    if (object)
        QObject::connect(object, &QObject::destroyed, button, [button] { button->SetInteractable(false); });
}

} // namespace

REGISTER_COMPONENT(SceneHierarchyViewStackElement);
REGISTER_COMPONENT(ShelfView);
REGISTER_COMPONENT(InspectorView);

void SceneHierarchyViewStackElement::Init(const QList<QQuickItem*>& objects, const Callback& onSelected,
                                          const Callback& onInspectionRequested) {
    for (QQuickItem* object : objects) {
        Host::Button* row =
            m_buttonList->AddButton(ReflectionUtils::DisplayName(*object), std::bind_front(onSelected, object));
        row->setProperty("childCount", object->childItems().size());
        DisableWith(object, row);
        // The inner button depends on the row's template; without one the row can only be gone
        // down into.
        if (auto* inner = row->findChild<Host::Button*>()) {
            inner->OnClick(this, std::bind_front(onInspectionRequested, object));
            DisableWith(object, inner);
        }
    }
}

void ShelfView::Init(const std::vector<InspectorShelfItem>& objects,
                     const std::function<void(QObject*)>& onInspectionRequested) {
    m_buttonList->Clear();
    // An object that has already died reads as null from its QPointer, so its name is still listed
    // but cannot be pressed.
    for (const auto& [name, object] : objects)
        DisableWith(object, m_buttonList->AddButton(name, std::bind_front(onInspectionRequested, object)));
}

void InspectorView::CheckTarget(const QVariant& targetObject) {
    if (targetObject.isNull())
        throw ArgumentNullError("targetObject");
    if (ReflectionUtils::IsPrimitive(targetObject))
        throw std::invalid_argument("Target object cannot be a primitive type (targetObject)");
}

void InspectorView::InspectObject(const QVariant& targetObject, InspectorConfig::Pointer config) {
    CheckTarget(targetObject);
    // InspectorConfig::Init must have run by now: its catch-all rule is what makes value() succeed
    // for any target.
    if (!config)
        config = InspectorConfig::ConfigSelector().Select(targetObject).value();
    BuildInspector(targetObject, *config);
}

void InspectorView::BuildInspector(const QVariant& targetObject, const InspectorConfig& config) {
    // Old rows go first, so inspecting again replaces the contents instead of adding to them.
    ClearInspector();
    for (const DrawInstruction& instruction : config.GetDrawInstructions(targetObject))
        std::visit([this](const auto& step) { step.Run(m_rows); }, instruction);
}

void InspectorView::ClearInspector() {
    // childItems() returns a copy of the list, so destroying items does not disturb the loop.
    std::ranges::for_each(m_rows->childItems(), Host::Destroy);
}

} // namespace MIREL::DebugMenu
