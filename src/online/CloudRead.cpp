/*
 * Cloud reads run against a time limit; the second function turns a thrown failure into a warning
 * and an empty result.
 */
#include "online/CloudRead.h"

#include "framework/log/Debug.h"
#include "online/ServiceTimeLimit.h"

Host::Task<Platform::DataSnapshot> ReadCloud(Platform::Database* database, std::string path) {
    return WithinTimeLimit(database->Read(std::move(path)), &FailedInService<Platform::DataSnapshot>,
                           {.seconds = kCloudPatienceSeconds});
}

Host::Task<std::optional<Platform::DataSnapshot>> TryReadCloud(Platform::Database* database, std::string path) {
    try {
        // Awaited inside the try, so that failures are caught here; `path` is not moved, because
        // the warning names it.
        co_return co_await ReadCloud(database, path);
    } catch (const std::exception& failure) {
        Debug::LogWarn("Cannot read {}: {}", path, failure.what());
    }
    co_return std::nullopt;
}
