/*
 * Picks the native module for the running platform once, at initialization, and hands later calls
 * to it through Module().
 */
#include "services/native/NativeManager.h"

#include "framework/environment/ZPH_Environment.h"
#include "framework/util/FlagText.h"
#include "online/FirebaseManager.h"
#include "platform/Reachability.h"
#include "platform/Services.h"
#include "services/native/AndroidNativeModule.h"
#include "services/native/MockNativeModule.h"

void NativeManager::Initialize() {
    if (ZPH_Environment::isAndroid())
        m_module = std::make_unique<AndroidNativeModule>(Platform::Services::Get().androidRuntime);
    else
        m_module = std::make_unique<MockNativeModule>();
    m_module->Initialize();
}

bool NativeManager::isNetworkConnected(bool firebaseConnect) {
    Debug::LogDebug("isNetworkConnected : firebaseConnect={}", FlagText(firebaseConnect));
    // The cloud connection is consulted when the caller asks for it, and a missing one decides the
    // answer before reachability is read.
    if (firebaseConnect && !FirebaseManager::Instance()->isConnected())
        return false;
    const Platform::NetworkReachability reachability = Platform::Services::Get().reachability->Current();
    Debug::LogDebug("isNetworkConnected : {}", reachability);
    return reachability != Platform::NetworkReachability::NotReachable;
}

// Initialize must have run before this, since it fills m_module; OnCreateInstance does so when the
// singleton is created.
iNativeModule& NativeManager::Module() const {
    Debug::Assert(m_module != nullptr);
    return *m_module;
}
