/*
 * Sets up the console first, then the debug menu, and then the helpers that offer actions of their
 * own. It only prepares: no scene exists yet, so tools that belong to a table register for later
 * ones.
 */
#include "devtools/DevTools.h"

#include "devtools/account/FirebaseDebug.h"
#include "devtools/account/SettingHelper.h"
#include "devtools/boot/IntroHelper.h"
#include "devtools/bridge/DebugMenuMono.h"
#include "devtools/bridge/DebugMenuSummoner.h"
#include "devtools/console/Console.h"
#include "devtools/global/DebugHelper.h"
#include "devtools/table/InGameDebugLayer.h"
#include "framework/log/Debug.h"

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
    InGameDebugLayer::Install();
    // One instance is made here and now, whereas SettingHelper registers to be created for each
    // table.
    Host::Create<FirebaseDebug>(DebugHelper::Init());
    IntroHelper::Install();
    SettingHelper::Install();
}
