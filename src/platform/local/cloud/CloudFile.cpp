#include "platform/local/cloud/CloudFile.h"

#include "platform/CloudError.h"

namespace Platform {
namespace {

constexpr std::chrono::milliseconds kLockWait{250};

// Marks the file as ours; the schema below sets it.
constexpr std::string_view kApplicationId = "1196643156";

constexpr const char* kSchema = R"(
PRAGMA application_id = 1196643156;

CREATE TABLE users (uid TEXT PRIMARY KEY, email TEXT NOT NULL DEFAULT '', password_hash TEXT NOT NULL DEFAULT '');
CREATE TABLE identities (
    provider TEXT NOT NULL, subject TEXT NOT NULL, name TEXT NOT NULL, email TEXT NOT NULL, photo TEXT NOT NULL,
    uid TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
    PRIMARY KEY (provider, subject));
CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL REFERENCES users ON DELETE CASCADE);
CREATE TABLE provider_tokens (
    token_hash TEXT PRIMARY KEY,
    provider TEXT NOT NULL, subject TEXT NOT NULL, name TEXT NOT NULL, email TEXT NOT NULL, photo TEXT NOT NULL);
CREATE TABLE documents (address TEXT NOT NULL, path TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (address, path));

INSERT INTO documents VALUES ('', 'services',
    '{"appVersion":"6.03","maintainanceBanner":{"active":false},"noticeBanner":{"active":false}}');
)";

bool IsBlank(Sqlite& sql) {
    return sql.Run("SELECT 1 FROM sqlite_master LIMIT 1").empty();
}

void LayOut(Sqlite& sql) {
    sql.Transact([&] {
        // Another device may have got there first.
        if (IsBlank(sql))
            sql.RunScript(kSchema);
    });
}

} // namespace

Sqlite& CloudFile::Sql() {
    if (!m_sql)
        m_sql = Open();
    m_sql->SetBusyTimeout(LockWait());
    return *m_sql;
}

Sqlite CloudFile::Open() const {
    std::error_code reportedByOpening;
    std::filesystem::create_directories(m_path.parent_path(), reportedByOpening);

    Sqlite sql(m_path);
    sql.SetBusyTimeout(LockWait());
    sql.RunScript("PRAGMA foreign_keys = ON");
    if (IsBlank(sql))
        LayOut(sql);
    if (sql.Run("PRAGMA application_id").at(0).at(0) != kApplicationId)
        throw UnreadableCloudFile(CloudErrorCode::Unavailable, "The cloud file belongs to another program");
    return sql;
}

std::chrono::milliseconds CloudFile::LockWait() const {
    return m_waitsForLock ? kLockWait : std::chrono::milliseconds(0);
}

} // namespace Platform
