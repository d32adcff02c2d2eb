// The one place where the game's layers are wired to each other and to the outside services.
#pragma once

namespace GameApp {

// Wires up the running Host::App and loads the first scene.
void Start();

} // namespace GameApp
