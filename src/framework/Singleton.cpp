/*
 * Backs the singleton templates with the parent item for a new component, the canvas that is
 * searched first and a readable class name.
 */
#include "framework/Singleton.h"

#include "host/App.h"
#include "host/scene/Scenes.h"
#include "host/scene/Window.h"

#include <boost/core/demangle.hpp>

namespace Vosk::Detail {

QQuickItem* SingletonHome(Lifetime lifetime) {
    // With no active scene, even a scene-bound component goes to the persistent home.
    QQuickItem* scene = lifetime == Lifetime::Scene ? Host::Scenes::Active() : nullptr;
    return scene ? scene : Host::Scenes::Persistent();
}

QQuickItem* Canvas() {
    return Host::App::Instance().GetWindow().Canvas();
}

QString TypeName(const std::type_info& type) {
    return QString::fromStdString(boost::core::demangle(type.name()));
}

} // namespace Vosk::Detail
