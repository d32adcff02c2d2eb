// The one place where the game's layers are wired to each other and to the outside services.
#pragma once

namespace GameApp {

// Wires up the running Host::App and loads the first scene. Throws if the data folder is another edition's.
void Start();

} // namespace GameApp
