// The scenes on the canvas. A scene is a template that fills it, named like the scene.
#pragma once

#include "host/Task.h"

#include <string>
#include <vector>

class QQuickItem;

namespace Host {

enum class LoadSceneMode { Single, Additive };

namespace Scenes {

// Loads in the next frame, so that the caller's own scene is not torn down under it. Fails if the template does.
Task<> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);

// The roots of the loaded scenes, oldest first; each one's object name is its scene's name.
std::vector<QQuickItem*> Loaded();

// The oldest loaded scene, also while it is being created. Null and empty before the first.
QQuickItem* Active();
std::string ActiveName();

// The parent of what survives a change of scene; drawn above every scene.
QQuickItem* Persistent();

} // namespace Scenes
} // namespace Host
