// The SQLite file that plays the cloud's server. Every process that opens the same file shares one cloud.
#pragma once

#include "platform/local/cloud/Sqlite.h"

#include <filesystem>
#include <optional>

namespace Platform {

class CloudFile {
public:
    explicit CloudFile(std::filesystem::path path) : m_path(std::move(path)) {}

    // Opens the file on first use and lays out a new one. A file that is damaged or belongs to another program
    // is refused as it is, never repaired or replaced.
    Sqlite& Sql();

    // Calls wait a moment for another device to finish its write. Background checks must not hold up a frame.
    void SetWaitsForLock(bool waits) { m_waitsForLock = waits; }

private:
    Sqlite Open() const;
    std::chrono::milliseconds LockWait() const;

    std::filesystem::path m_path;
    std::optional<Sqlite> m_sql;
    bool m_waitsForLock = true;
};

} // namespace Platform
