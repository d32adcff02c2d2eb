// The base of everything that lives in a scene: an item with a life cycle, whose tasks end when it goes.
// "Active" means visible, so hiding a parent disables every component below it.
#pragma once

#include "host/Task.h"
#include "host/scene/Properties.h"
#include "host/ui/Label.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace Host {

class Component : public QQuickItem, public TaskOwner {
    Q_OBJECT

public:
    explicit Component(QQuickItem* parent = nullptr);
    ~Component() override;

    // True from Destroy until the object is freed at the end of the frame, and for one that never started.
    bool IsDestroyed() const { return m_stage == Stage::Destroyed || m_stage == Stage::Unbound; }
    // True for one whose template left a binding empty, so that it never started.
    bool IsUnbound() const { return m_stage == Stage::Unbound; }

protected:
    // The template's bindings are in place and its children are created.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, in the frame after the component first became active: by then its whole scene exists.
    virtual void OnStart() {}
    // Each frame while the component is active and has asked for it with SetUpdating.
    virtual void OnUpdate(float /*seconds*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Off at first. Turn it off again when there is nothing to do, so that an idle app sleeps.
    void SetUpdating(bool updating);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    enum class Stage { Building, Unbound, Created, Started, Destroyed };

    friend void Destroy(QQuickItem* item);
    friend void Adopt(Component* component, QQuickItem* parent);

    static void RetireTree(QQuickItem* item);
    void Awaken();
    void Retire();
    void SetEnabledState(bool enabled);
    void Start();
    void RequestUpdates();
    bool WantsUpdates() const;

    Stage m_stage = Stage::Building;
    bool m_enabled = false;
    bool m_updating = false;
    bool m_updatesRequested = false;
};

// Ends the item and all below it now (they hide, their tasks end, OnDestroy runs) and frees them after the frame.
void Destroy(QQuickItem* item);

// Whether a component at or below the item never started because its template left a binding empty.
bool HasUnboundComponent(const QQuickItem& root);

// Puts a component made with `new` under its parent and brings it to life.
void Adopt(Component* component, QQuickItem* parent);

// Makes a component that has no template.
template <class T>
T* Create(QQuickItem* parent) {
    auto* component = new T;
    Adopt(component, parent);
    return component;
}

// The first live T at or below an item, hidden ones included.
template <class T>
T* Find(QQuickItem* root) {
    if (const auto* component = qobject_cast<Component*>(root); !root || (component && component->IsDestroyed()))
        return nullptr;
    if (auto* found = dynamic_cast<T*>(root))
        return found;
    for (QQuickItem* child : root->childItems())
        if (T* found = Find<T>(child))
            return found;
    return nullptr;
}

namespace Detail {

bool AddQmlRegistration(void (*registration)(const char* name), const char* name);

template <class T>
void RegisterQmlType(const char* name) {
    qmlRegisterType<T>("Gostop", 1, 0, name);
}

} // namespace Detail
} // namespace Host

// In a class's source file, inside its namespace: makes it a type of the QML module `Gostop`.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool kRegistered##Class =                                                            \
        Host::Detail::AddQmlRegistration(&Host::Detail::RegisterQmlType<Class>, #Class)
