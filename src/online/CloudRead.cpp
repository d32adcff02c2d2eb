#include "online/CloudRead.h"

#include "framework/log/Debug.h"
#include "host/Clock.h"
#include "online/VoskFirebaseException.h"

Host::Task<Platform::DataSnapshot> ReadCloud(Platform::Database* database, std::string path) {
    const auto read = database->Read(std::move(path));
    if (!co_await Host::SettlesWithin(read, kCloudPatienceSeconds))
        throw VoskFirebaseException(FirebaseError::ServiceError);
    co_return co_await read;
}

Host::Task<std::optional<Platform::DataSnapshot>> TryReadCloud(Platform::Database* database, std::string path) {
    try {
        co_return co_await ReadCloud(database, path);
    } catch (const std::exception& failure) {
        Debug::LogWarn("Cannot read {}: {}", path, failure.what());
    }
    co_return std::nullopt;
}
