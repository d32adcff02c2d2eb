/*
 * Runs the game with release options, inside Run's callback so that startup exceptions become an
 * exit status.
 */
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "host/App.h"

int main(int argc, char** argv) {
    CommandLine commandLine("gostop", "Go-Stop against the computer.");
    return commandLine.Run(argc, argv, [&] {
        Host::App app(commandLine.GameOptions(true));
        GameApp::Start();
        return app.Run();
    });
}
