#include "host/PerApp.h"

#include <vector>

namespace Host::Detail {
namespace {

std::vector<std::function<void()>>& Releases() {
    static std::vector<std::function<void()>> releases;
    return releases;
}

} // namespace

std::recursive_mutex& PerAppMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void AtAppEnd(std::function<void()> release) {
    Releases().push_back(std::move(release));
}

void ReleasePerAppState() {
    // A destructor may bring another object back to life, which then joins the end of the list.
    while (!Releases().empty()) {
        const auto release = std::move(Releases().back());
        Releases().pop_back();
        release();
    }
}

} // namespace Host::Detail
