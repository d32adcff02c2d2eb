// The process's memory as the system sees it.
#pragma once

namespace Host {

// Shapes the heap so that what the table frees goes back to the system; once, before any thread starts.
void KeepHeapLean();

// Hands freed heap back to the system, which would otherwise count the busiest moment so far for good. It takes a
// millisecond or two, so it is for moments when the screen is still.
void ReturnFreedMemory();

// Collects the templates' garbage now. The script engine would otherwise collect it in whatever frame its heap next
// grows, taking several milliseconds from that frame; so this too is for a moment when the screen is still.
void CollectGarbage();

} // namespace Host
