/*
 * Offers three debug actions, for sharing the log, showing the deals and deleting local data,
 * through one helper that lives in the persistent scene. Init looks there before it creates
 * anything, so repeated calls give the same object.
 */
#include "devtools/global/DebugHelper.h"

#include "devtools/console/Console.h"
#include "devtools/global/DebugTan.h"
#include "framework/store/UserDefault.h"
#include "host/scene/Scenes.h"
#include "services/native/NativeManager.h"

namespace {

void LogShare() {
    NativeManager::Instance().Sharing("ZPH console log", "", Vosk::VoskDebug::Console::LogText());
}

void DeleteUserDefault() {
    UserDefault::DeleteAll();
    // Saving comes second, so that what is saved is the emptied store.
    UserDefault::Save();
}

} // namespace

DebugHelper* DebugHelper::Init() {
    auto* helper = Host::Find<DebugHelper>(Host::Scenes::Persistent());
    if (!helper) {
        helper = Host::Create<DebugHelper>(Host::Scenes::Persistent());
        helper->setObjectName("GlobalHelper");
    }
    return helper;
}

DebugHelper::Buttons DebugHelper::GetMethodEnumerator() {
    return {
        {{"Debug/Log Share"}, LogShare},
        {{"Debug/탄 표시"}, DebugTan::Show},
        {{"Debug/로컬 데이터 삭제"}, DeleteUserDefault},
    };
}
