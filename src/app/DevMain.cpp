/*
 * Runs the game as a development program. The app is made first, then the tools attach, and only
 * then does Start load a scene.
 */
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "devtools/DevTools.h"
#include "host/App.h"

int main(int argc, char** argv) {
    CommandLine commandLine("gostop-dev", "Go-Stop with the developer tools.");
    return commandLine.Run(argc, argv, [&] {
        Host::App app(commandLine.GameOptions(false));
        DevTools::Install();
        GameApp::Start();
        return app.Run();
    });
}
