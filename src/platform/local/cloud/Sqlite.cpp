/*
 * Runs SQL on one SQLite connection and gives rows back as text. Statements, scripts and
 * transactions pass their result codes to Check, which turns a failure into a CloudError marked
 * unavailable, and into the narrower UnreadableCloudFile when the file itself cannot be opened or
 * read as a database.
 */
#include "platform/local/cloud/Sqlite.h"

#include <QScopeGuard>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Platform {
namespace {

Sqlite::Row ReadRow(sqlite3_stmt* statement) {
    Sqlite::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // An SQL NULL becomes an empty string. The byte count is asked for after the text, since
        // converting a value to text can change it.
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Sqlite::Sqlite(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, and it must be closed, so it
    // is owned before Check can throw.
    m_connection.reset(connection);
    Check(result);
}

void Sqlite::SetBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(m_connection.get(), static_cast<int>(timeout.count()));
}

std::vector<Sqlite::Row> Sqlite::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
    const auto finalize = qScopeGuard([statement] { sqlite3_finalize(statement); });

    for (int index = 1; std::string_view text : parameters) {
        // A null pointer would bind NULL, which no "=" in a query matches, so an empty view gets a
        // real pointer.
        const char* characters = text.empty() ? "" : text.data();
        // SQLITE_STATIC makes no copy: the caller's texts must live until the last step.
        // Temporaries in the call's braces do.
        Check(sqlite3_bind_text64(statement, index++, characters, text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

void Sqlite::RunScript(const char* sql) {
    Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Sqlite::Transact(const std::function<void()>& work) {
    RunScript("BEGIN IMMEDIATE");
    // This also runs when COMMIT fails. It ignores its own result, because throwing while another
    // exception is under way would end the program.
    auto rollBack = qScopeGuard([this] { sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); });
    work();
    RunScript("COMMIT");
    rollBack.dismiss();
}

void Sqlite::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    const std::string message = fmt::format("The cloud file cannot be used: {}", sqlite3_errstr(result));
    // An extended code keeps its primary code in the low byte: 526 & 0xff is 14, SQLITE_CANTOPEN.
    const int kind = result & 0xff; // The primary code, without the extended detail.
    if (kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB || kind == SQLITE_CANTOPEN)
        throw UnreadableCloudFile(CloudErrorCode::Unavailable, message);
    // A file locked past the busy timeout ends here: unavailable for now, but not reported as
    // unreadable.
    throw CloudError(CloudErrorCode::Unavailable, message);
}

} // namespace Platform
