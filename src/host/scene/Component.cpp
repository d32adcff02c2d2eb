/*
 * Drives a component from creation to its end, with m_stage deciding which steps may still run.
 * Awaken, reached from componentComplete or Adopt, runs OnCreate and takes up the current
 * visibility. The first enabling schedules Start for the next frame, and updates flow only once
 * started, enabled and asked for. Destroy retires the whole tree before it hides the item and
 * leaves it to deleteLater.
 */
#include "host/scene/Component.h"

#include "host/App.h"
#include "host/Clock.h"
#include "host/PlatformLog.h"

#include <QMetaProperty>

#include <fmt/format.h>

#include <algorithm>

namespace Host {
namespace {

// Qt rejects such a template too, but only after its components have been completed.
bool HasEveryBinding(const QObject& object) {
    const QMetaObject& type = *object.metaObject();
    // Counting from Component's own property count skips what QQuickItem and Component declare.
    for (int i = Component::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (property.isRequired() && property.metaType().flags().testFlag(QMetaType::PointerToQObject) &&
            !property.read(&object).value<QObject*>()) {
            PlatformLog::WriteError(LogType::Error, fmt::format("{} has no {}", type.className(), property.name()));
            return false;
        }
    }
    return true;
}

} // namespace

REGISTER_COMPONENT(Component);

Component::Component(QQuickItem* parent) : QQuickItem(parent) {}

Component::~Component() {
    // Covers deletion without Destroy. OnDestroy is not run here, as the derived part is already
    // gone.
    m_stage = Stage::Destroyed;
    Tasks().Close();
}

void Component::SetUpdating(bool updating) {
    m_updating = updating;
    RequestUpdates();
}

void Component::componentComplete() {
    QQuickItem::componentComplete();
    if (HasEveryBinding(*this))
        Awaken();
    else
        m_stage = Stage::Unbound;
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Changes during Building are passed over, since Awaken reads the visibility itself.
    if (change == ItemVisibleHasChanged && (m_stage == Stage::Created || m_stage == Stage::Started))
        SetEnabledState(isVisible());
}

void Component::Awaken() {
    connect(&App::Instance(), &App::paused, this, [this](bool isPaused) {
        if (!IsDestroyed())
            Guarded([&] { OnPause(isPaused); });
    });
    Guarded([this] { OnCreate(); });
    // OnCreate may have destroyed this component; going on would set its stage back to Created.
    if (IsDestroyed())
        return;
    m_stage = Stage::Created;
    SetEnabledState(isVisible());
}

void Component::RetireTree(QQuickItem* item) {
    if (auto* component = qobject_cast<Component*>(item))
        component->Retire();
    const QList<QQuickItem*> children = item->childItems();
    // An OnDestroy may delete items further down the list, so the copy holds pointers that turn
    // null.
    for (const QPointer<QQuickItem>& child : QList<QPointer<QQuickItem>>(children.begin(), children.end()))
        if (child)
            RetireTree(child);
}

void Component::Retire() {
    // A second call finds Destroyed and does nothing; an unbound component never had OnCreate, so
    // it gets no OnDestroy.
    if (const Stage stage = std::exchange(m_stage, Stage::Destroyed);
        stage == Stage::Destroyed || stage == Stage::Unbound)
        return;
    SetEnabledState(false);
    Guarded([this] { OnDestroy(); });
    Tasks().Close();
}

void Component::SetEnabledState(bool enabled) {
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    Guarded([&] { enabled ? OnEnable() : OnDisable(); });
    if (enabled && m_stage == Stage::Created)
        Clock::OnNextFrame(this, [this] { Start(); });
    RequestUpdates();
}

void Component::Start() {
    // Hidden before its frame came, the component waits for the next enabling, which schedules
    // another Start; the stage lets only one through.
    if (m_stage != Stage::Created || !m_enabled)
        return;
    m_stage = Stage::Started;
    Guarded([this] { OnStart(); });
    RequestUpdates();
}

bool Component::WantsUpdates() const {
    return m_updating && m_enabled && m_stage == Stage::Started;
}

void Component::RequestUpdates() {
    // The flag keeps a single frame callback registered, however often updating or visibility is
    // switched.
    if (!WantsUpdates() || std::exchange(m_updatesRequested, true))
        return;
    Clock::EveryFrame(this, [this](float seconds) {
        if (WantsUpdates())
            Guarded([&] { OnUpdate(seconds); });
        // Asked again because OnUpdate may have ended the need; clearing the flag lets a later
        // request register anew.
        return m_updatesRequested = WantsUpdates();
    });
}

bool HasUnboundComponent(const QQuickItem& root) {
    if (const auto* component = qobject_cast<const Component*>(&root); component && component->IsUnbound())
        return true;
    return std::ranges::any_of(root.childItems(), [](const QQuickItem* child) { return HasUnboundComponent(*child); });
}

void Adopt(Component* component, QQuickItem* parent) {
    component->setParent(parent);
    component->setParentItem(parent);
    component->Awaken();
}

void Destroy(QQuickItem* item) {
    if (!item)
        return;
    Component::RetireTree(item);
    item->setVisible(false);
    item->deleteLater();
}

} // namespace Host
