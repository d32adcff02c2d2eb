#include "host/Memory.h"

#include "host/App.h"

#include <QQmlEngine>

#include <malloc.h>

namespace {

// The pixels of a card lying on the felt are about 100 KiB; a lettering's are more.
constexpr int kMappedBytes = 64 << 10;

} // namespace

void Host::KeepHeapLean() {
#ifdef __GLIBC__
    // Pictures' pixels come and go with every turn. Taken from the heap, they leave holes among the items that stay,
    // which count against the game until the next trim; mapped on their own, they go back as soon as they are freed.
    // A fixed size also keeps the allocator from raising it each time such a block is freed.
    mallopt(M_MMAP_THRESHOLD, kMappedBytes);
    // The templates compiled on Qt's loading thread would otherwise lie in a heap of that thread's own, whose free
    // space no other thread takes up.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void Host::ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Host::CollectGarbage() {
    App::Instance().Qml().collectGarbage();
}
