// Changes the scene.
#pragma once

#include "host/scene/Scenes.h"

namespace Vosk::Utill {

// Passes scene changes on to Host::Scenes::Load and hands its task back to the caller.
class SceneUtil {
public:
    static Host::Task<> LoadScene(std::string sceneName, Host::LoadSceneMode mode = Host::LoadSceneMode::Single) {
        return Host::Scenes::Load(std::move(sceneName), mode);
    }

    // Takes LoadScene's default mode, Single.
    static Host::Task<> LoadInGameScene() { return LoadScene("InGameUI"); }
};

} // namespace Vosk::Utill
