// The bases that give a class exactly one instance, made on first use. All start afresh with each run of the app.
#pragma once

#include "host/PerApp.h"
#include "host/scene/Component.h"

#include <QPointer>

namespace Vosk {

// A plain object, whose member coroutines run until the app ends. Instance is safe on any thread.
template <class T>
class Singleton {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    static T& Instance() {
        Slot& slot = Host::PerApp<Slot>();
        if (!slot.announced.exchange(true))
            static_cast<Singleton&>(slot.instance).OnCreateInstance();
        return slot.instance;
    }

    // Never called by the base: the class or its owner chooses the moment.
    virtual void Initialize() {}

protected:
    virtual void OnCreateInstance() {}

private:
    struct Slot {
        T instance;
        std::atomic<bool> announced = false;
    };
};

namespace Detail {

enum class Lifetime { App, Scene };

QQuickItem* SingletonHome(Lifetime lifetime);
QQuickItem* Canvas();
QString TypeName(const std::type_info& type);

template <class T>
T* Alive(const QPointer<T>& component) {
    return component && !component->IsDestroyed() ? component.data() : nullptr;
}

template <class T, Lifetime kLifetime>
class ComponentSingleton : public Host::Component {
public:
    // The T that a scene holds, or else a new one. Null for good once Destroy has run.
    static T* Instance() {
        Slot& slot = Host::PerApp<Slot>();
        if (slot.destroyed || IsActive())
            return Alive(slot.instance);
        slot.instance = Host::Find<T>(Canvas());
        if (!slot.instance) {
            // Published before it is awakened, so that its own hooks may ask for it.
            slot.instance = new T;
            slot.instance->setObjectName(TypeName(typeid(T)));
            Host::Adopt(slot.instance, SingletonHome(kLifetime));
        }
        static_cast<ComponentSingleton*>(slot.instance.data())->OnCreateInstance();
        return slot.instance;
    }

    // Whether it exists; never creates it.
    static bool IsActive() { return Alive(Host::PerApp<Slot>().instance) != nullptr; }

    static void Destroy() {
        if (!IsActive())
            return;
        Slot& slot = Host::PerApp<Slot>();
        slot.destroyed = true;
        Host::Destroy(slot.instance);
    }

protected:
    virtual void OnCreateInstance() {}

private:
    struct Slot {
        QPointer<T> instance;
        bool destroyed = false;
    };
};

} // namespace Detail

// A component that survives changes of scene, unless a scene brought it.
template <class T>
class SingletonMono : public Detail::ComponentSingleton<T, Detail::Lifetime::App> {
public:
    static void SafeCreate() { SingletonMono::Instance(); }
    virtual void Initialize() {}
};

// A component that dies with the scene it was made in.
template <class T>
class SingletonMonoDestroy : public Detail::ComponentSingleton<T, Detail::Lifetime::Scene> {};

// A component of the active scene that is made anew whenever it is missing.
template <class T>
class Scenegleton : public Host::Component {
public:
    static T* Instance() {
        CheckAndReBirth();
        return Host::PerApp<Slot>().instance;
    }

    static void CheckAndReBirth() {
        QPointer<T>& instance = Host::PerApp<Slot>().instance;
        if (Detail::Alive(instance))
            return;
        instance = Host::Create<T>(Detail::SingletonHome(Detail::Lifetime::Scene));
        instance->setObjectName(Detail::TypeName(typeid(T)).section("::", -1));
    }

private:
    struct Slot {
        QPointer<T> instance;
    };
};

} // namespace Vosk
