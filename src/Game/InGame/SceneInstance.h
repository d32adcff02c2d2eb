// The base of a component of which the table scene holds one, and which is reached through its own type.
#pragma once

#include "framework/Singleton.h"

template <class T, class Base = Host::Component>
class SceneInstance : public Base {
public:
    // The one made last. Null before the first, and once its scene is gone.
    static T* Instance() { return static_cast<T*>(Vosk::Detail::Alive(Host::PerApp<Slot>().instance)); }

protected:
    // Published before any creation hook runs, so that the order of the scene's components does not matter.
    SceneInstance() { Host::PerApp<Slot>().instance = this; }

private:
    struct Slot {
        QPointer<SceneInstance> instance;
    };
};
