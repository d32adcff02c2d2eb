// A connection to an SQLite file. Values only ever reach SQL as bound parameters.
#pragma once

#include "platform/CloudError.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Platform {

// What the cloud's file holds cannot be read as the game's cloud: it is damaged, another program's, or so new that it
// does not know the device's sign-in. The player must hear of it, unlike of a file that is only busy or full.
class UnreadableCloudFile : public CloudError {
public:
    UnreadableCloudFile(CloudErrorCode code, const std::string& message) : CloudError(code, message) {}
};

// Whatever SQLite refuses is thrown as a CloudError with the code Unavailable; an UnreadableCloudFile if the file
// cannot be read at all.
class Sqlite {
public:
    using Row = std::vector<std::string>;

    explicit Sqlite(const std::filesystem::path& file);

    // How long a statement waits for another process to let go of the file.
    void SetBusyTimeout(std::chrono::milliseconds timeout);

    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});
    void RunScript(const char* sql);

    // Holds the file's write lock throughout `work`, whose changes are kept only if it returns.
    void Transact(const std::function<void()>& work);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace Platform
