// Failures on purpose, to try out crash reporting. All but the first end the process, with nothing saved.
#pragma once

namespace CrashTests {

// Reports one exception and throws another.
void ForceCrash();
void CrashOnAndroid();
void ForceCrash_Abort();
void ForceCrash_AccessViolation();
void ForceCrash_FatalError();
void ForceCrash_RuntimeAbort();
void ForceCrash_PureVirtualFunction();

} // namespace CrashTests
