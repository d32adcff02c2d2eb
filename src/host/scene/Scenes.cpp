#include "host/scene/Scenes.h"

#include "host/App.h"
#include "host/Clock.h"
#include "host/Text.h"
#include "host/scene/Templates.h"
#include "host/scene/Window.h"

#include <stdexcept>

namespace Host::Scenes {
namespace {

QQuickItem* SceneRoot() {
    return App::Instance().GetWindow().SceneRoot();
}

} // namespace

Task<> Load(std::string name, LoadSceneMode mode) {
    co_await NextFrame();
    const std::vector<QQuickItem*> leaving = mode == LoadSceneMode::Single ? Loaded() : std::vector<QQuickItem*>();

    // The new scene is made while the old one stands, so that a template that cannot be made leaves the player where
    // they were, with a way on. It is the active one from the start, as its components expect.
    auto* scene = Create<Component>(SceneRoot());
    scene->setObjectName(ToQString(name));
    if (!leaving.empty())
        scene->stackBefore(leaving.front());
    Stretch(scene);
    QQuickItem* content = Instantiate(name, scene, {{"width", scene->width()}, {"height", scene->height()}});
    if (!content) {
        Destroy(scene);
        throw std::runtime_error("cannot load the scene " + name);
    }
    Stretch(content);
    std::ranges::for_each(leaving, Destroy);
}

std::vector<QQuickItem*> Loaded() {
    std::vector<QQuickItem*> scenes;
    for (QQuickItem* child : SceneRoot()->childItems())
        if (const auto* scene = qobject_cast<Component*>(child); scene && !scene->IsDestroyed())
            scenes.push_back(child);
    return scenes;
}

QQuickItem* Active() {
    const auto scenes = Loaded();
    return scenes.empty() ? nullptr : scenes.front();
}

std::string ActiveName() {
    const QQuickItem* scene = Active();
    return scene ? scene->objectName().toStdString() : std::string();
}

QQuickItem* Persistent() {
    return App::Instance().GetWindow().PersistentRoot();
}

} // namespace Host::Scenes
