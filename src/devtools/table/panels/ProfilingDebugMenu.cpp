/*
 * Rewrites a text overlay at each update with the number of visible drawing items, a smoothed
 * frame time, the process's resident memory and the heap in use. The memory figures come from
 * Linux's /proc and glibc's mallinfo2().
 */
#include "devtools/table/panels/ProfilingDebugMenu.h"

#include <QQuickWindow>

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

REGISTER_COMPONENT(ProfilingDebugMenu);

namespace {

// The share of the gap to the newest frame time that one update closes: from 20 ms, a frame of 30
// ms moves the average to 21 ms.
constexpr float kSmoothing = 0.1F;
constexpr std::int64_t kMegabyte = 1'048'576;

// Qt tells nothing of its passes, batches and vertices. The items that draw something are the nearest figure.
int DrawCalls(const QQuickItem* item) {
    // Visibility and opacity act on the children too, so a hidden or fully transparent item drops
    // its whole branch from the count.
    if (!item->isVisible() || item->opacity() == 0)
        return 0;
    int count = item->flags().testFlag(QQuickItem::ItemHasContents) ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        count += DrawCalls(child);
    return count;
}

std::int64_t ResidentBytes() {
    std::int64_t pages = 0;
    std::int64_t residentPages = 0;
    // The file gives the total size first and the resident size second, both in pages, so the
    // first is read just to get past it. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::int64_t HeapBytes() {
    const auto heap = mallinfo2();
    // Large blocks that are mapped on their own are counted in hblkhd and not in uordblks, so both
    // are needed.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

} // namespace

// The game's own memory is never garbage-collected, so that line reads 0.
void ProfilingDebugMenu::OnUpdate(float seconds) {
    // The average starts at 0 and climbs: with steady frames of 16 ms it reads 1.6 ms, then 3.0
    // ms, and so on towards 16.
    m_deltaTime += (seconds - m_deltaTime) * kSmoothing;
    m_statsText.SetText(fmt::format("Draw Calls: {}\n"
                                    "Frame Time (calc) :{:.1f} ms ({:.0f} fps)\n"
                                    "GC Used Memory: 0 MB\n"
                                    "System Used Memory: {} MB\n"
                                    "Total Used Memory: {} MB\n",
                                    DrawCalls(window()->contentItem()), m_deltaTime * 1000, 1 / m_deltaTime,
                                    ResidentBytes() / kMegabyte, HeapBytes() / kMegabyte));
}
