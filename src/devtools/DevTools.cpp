#include "devtools/DevTools.h"

#include "Game/Intro/IntroScene.h"
#include "devtools/bridge/DebugMenuMono.h"
#include "devtools/bridge/DebugMenuSummoner.h"
#include "devtools/console/Console.h"
#include "devtools/global/DebugHelper.h"
#include "devtools/table/InGameDebugLayer.h"
#include "framework/log/Debug.h"
#include "host/scene/Templates.h"

namespace {

void VoskConsoleInit() {
    using Vosk::VoskDebug::Console;
    Console::BeginOrReset();
    Console::AddCommand(
        "CommandTest/Test", [] { Debug::LogDebug("Vosk.Debug Command Test"); }, false, true);
    // A triple tap in the corner is the debug menu's alone.
    Console::IgnoreTaps(DebugMenuSummoner::IsInCorner);
}

} // namespace

void DevTools::Install() {
    VoskConsoleInit();
    Vosk::DebugMenuMono::SafeInit();
    DebugHelper::Init();
    InGameDebugLayer::Install();
    IntroScene::OnEachBoot([](QQuickItem* overlay) { Host::Instantiate("IntroDebugView", overlay); });
}
