// A connection to an SQLite file. Values only ever reach SQL as bound parameters.
#pragma once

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

// Whatever SQLite refuses is thrown as a CloudError with the code Unavailable.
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
