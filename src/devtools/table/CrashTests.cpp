/*
 * Each function sets off another kind of failure, from a C++ exception and a Java one to a raised
 * signal and the runtime's own ways to abort. They share no state and can be called in any order.
 */
#include "devtools/table/CrashTests.h"

#include "framework/log/Debug.h"
#include "online/FirebaseManager.h"
#include "platform/AndroidRuntime.h"
#include "platform/Services.h"

#include <cxxabi.h>

#include <csignal>

namespace CrashTests {

void ForceCrash() {
    Debug::LogDebug("IntroHelper/ForceCrash");
    FirebaseManager::LogException(std::runtime_error("test exception"));
    throw std::runtime_error("test exception please ignore");
}

void CrashOnAndroid() {
    Debug::LogDebug("IntroHelper/ForceCrash2");
    Platform::AndroidRuntime& runtime = *Platform::Services::Get().androidRuntime;
    const auto exception = runtime.New("java.lang.Exception", {std::string("This is a test crash, ignore.")});
    const auto thread = runtime.Class("android.os.Looper")->Ask("getMainLooper")->Ask("getThread");
    // The Java exception is not thrown but handed straight to the main thread's handler for
    // uncaught ones.
    thread->Ask("getUncaughtExceptionHandler")->Call("uncaughtException", {thread, exception});
}

void ForceCrash_Abort() {
    std::abort();
}

void ForceCrash_AccessViolation() {
    std::raise(SIGSEGV);
}

void ForceCrash_FatalError() {
    qFatal("Forced fatal error");
}

void ForceCrash_RuntimeAbort() {
    std::terminate();
}

void ForceCrash_PureVirtualFunction() {
    // This is the entry a pure virtual call ends in, reached here without a half-built object.
    abi::__cxa_pure_virtual();
}

} // namespace CrashTests
