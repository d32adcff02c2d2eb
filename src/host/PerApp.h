// State that is global to one run of the app, yet starts afresh when a test runs the app again in the same process.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace Host {
namespace Detail {

std::recursive_mutex& PerAppMutex();
void AtAppEnd(std::function<void()> release);

// Destroys every per-app object, the youngest first.
void ReleasePerAppState();

template <class T>
inline std::atomic<T*> perAppInstance = nullptr;

} // namespace Detail

// The one T of this run of the app, made on first use. Safe on any thread.
template <class T>
T& PerApp() {
    auto& instance = Detail::perAppInstance<T>;
    if (!instance) {
        const std::scoped_lock lock(Detail::PerAppMutex());
        if (!instance) {
            instance = new T();
            Detail::AtAppEnd([] {
                delete Detail::perAppInstance<T>.load();
                Detail::perAppInstance<T> = nullptr;
            });
        }
    }
    return *instance;
}

} // namespace Host
