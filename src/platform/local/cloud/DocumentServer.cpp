/*
 * Keeps whole JSON documents as rows of one table in the cloud file, keyed by address and document
 * path. Device calls go through an owner check where one applies, while the operator's calls skip
 * it; both then meet in Load and Apply. Load turns one row into a snapshot, and Apply runs read,
 * change and write as one transaction.
 */
#include "platform/local/cloud/DocumentServer.h"

#include "platform/CloudError.h"

#include <boost/json/parse.hpp>

namespace Platform {
namespace {

// A document without an owner goes under one fixed address, so that the databases of all addresses
// find the same row.
std::string_view StoredAddress(std::string_view address, const NodePath& path) {
    return path.Owner() ? address : "";
}

} // namespace

DataSnapshot DocumentServer::Read(const Caller& caller, const NodePath& path) {
    if (path.Owner())
        RequireOwner(caller, path);
    return Load(caller.address, path);
}

DataSnapshot DocumentServer::Update(const Caller& caller, const NodePath& path, const Change& change) {
    RequireOwner(caller, path);
    return Apply(caller.address, path, change);
}

DataSnapshot DocumentServer::Get(std::string_view address, std::string_view path) {
    const NodePath node(path);
    return node.Find(Load(address, node));
}

void DocumentServer::Put(std::string_view address, std::string_view path, const boost::json::value& value) {
    Apply(address, NodePath(path), [&](const DataSnapshot&) { return std::optional(value); });
}

void DocumentServer::RequireOwner(const Caller& caller, const NodePath& path) {
    if (path.Owner() != m_accounts.UserIdOf(caller.sessionToken))
        throw CloudError(CloudErrorCode::PermissionDenied, "Permission denied: " + path.Document());
}

DataSnapshot DocumentServer::Load(std::string_view address, const NodePath& path) {
    const auto rows = m_file.Sql().Run("SELECT json FROM documents WHERE address = ? AND path = ?",
                                       {StoredAddress(address, path), path.Document()});
    if (rows.empty())
        return {};
    // With an error code the parser does not throw its own exception, so callers that catch
    // CloudError also see damaged text.
    boost::json::error_code error;
    DataSnapshot document(boost::json::parse(rows[0][0], error));
    if (error)
        throw UnreadableCloudFile(CloudErrorCode::Unavailable, "The cloud file is damaged at " + path.Document());
    return document;
}

DataSnapshot DocumentServer::Apply(std::string_view address, const NodePath& path, const Change& change) {
    Sqlite& sql = m_file.Sql();
    DataSnapshot document;
    // The transaction takes the write lock before Load runs, so no other device can write between
    // the read and the REPLACE.
    sql.Transact([&] {
        document = Load(address, path);
        std::optional<boost::json::value> value = change(path.Find(document));
        // This leaves only the lambda: the transaction commits with nothing written, and the
        // document is returned as it was loaded.
        if (!value)
            return;
        document = path.Replace(document, std::move(*value));
        // An emptied document loses its row, and Load gives an empty snapshot for a missing row.
        if (document.Exists())
            sql.Run("REPLACE INTO documents VALUES (?, ?, ?)",
                    {StoredAddress(address, path), path.Document(), document.GetRawJsonValue()});
        else
            sql.Run("DELETE FROM documents WHERE address = ? AND path = ?",
                    {StoredAddress(address, path), path.Document()});
    });
    return document;
}

} // namespace Platform
