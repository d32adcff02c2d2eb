// The process's memory as the system sees it.
#pragma once

namespace Host {

// Hands freed heap back to the system, which would otherwise count the busiest moment so far for good. It takes a
// millisecond or two, so it is for moments when the screen is still.
void ReturnFreedMemory();

} // namespace Host
