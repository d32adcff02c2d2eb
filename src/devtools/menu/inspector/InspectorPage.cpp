/*
 * Connects the page's buttons to the inspector's stack. The scene and shelf buttons push a view on
 * top of what is open, while home and back remove views. The stack's change signal drives the
 * state of the last two, so they can be pressed only while a view is open.
 */
#include "devtools/menu/inspector/InspectorPage.h"

#include "host/App.h"
#include "host/scene/Scenes.h"
#include "host/scene/Window.h"

namespace MIREL::DebugMenu {

REGISTER_COMPONENT(InspectorPage);

void InspectorPage::ShowSceneView() {
    // The scenes themselves are not listed, only their direct children, joined into one list.
    QList<QQuickItem*> roots;
    for (const QQuickItem* scene : Host::Scenes::Loaded())
        roots += scene->childItems();
    m_stack->AddSceneHierarchyView(roots);
}

void InspectorPage::ShowShelfView() {
    m_stack->AddShelfView(Shelf);
}

void InspectorPage::OnCreate() {
    InspectorConfig::Init({});
    Shelf.Items.push_back({"Window", &Host::App::Instance().GetWindow()});
    m_sceneViewButton->OnClick(this, [this] { ShowSceneView(); });
    m_shelfViewButton->OnClick(this, [this] { ShowShelfView(); });
    m_homeButton->OnClick(this, [this] { m_stack->ClearStack(); });
    m_backStackButton->OnClick(this, [this] { m_stack->Back(); });
    connect(m_stack, &InspectorStack::OnStackChanged, this, &InspectorPage::UpdateButtonStates);
}

void InspectorPage::OnEnable() {
    // The signal is sent even for an empty stack, so this also brings the home and back buttons up
    // to date.
    m_stack->ClearStack();
}

void InspectorPage::UpdateButtonStates() {
    m_homeButton->SetInteractable(!m_stack->IsEmpty());
    m_backStackButton->SetInteractable(!m_stack->IsEmpty());
}

} // namespace MIREL::DebugMenu
