// The server's side of the realtime database: its documents, and who may read and write them.
#pragma once

#include "platform/local/cloud/AccountServer.h"
#include "platform/local/cloud/NodePath.h"

#include <functional>
#include <optional>

namespace Platform {

// One file holds the databases of all addresses. They share the service configuration.
class DocumentServer {
public:
    // Gives the node's new value, or nothing to leave it alone.
    using Change = std::function<std::optional<boost::json::value>(const DataSnapshot&)>;

    struct Caller {
        std::string_view address;
        std::string_view sessionToken;
    };

    DocumentServer(CloudFile& file, AccountServer& accounts) : m_file(file), m_accounts(accounts) {}

    // What devices call. Each reaches only its own user's documents, and may only read the service configuration.
    // Both give the whole document that holds the node.
    DataSnapshot Read(const Caller& caller, const NodePath& path);
    DataSnapshot Update(const Caller& caller, const NodePath& path, const Change& change);

    // What the operator of the service calls, to whom every node is open.
    DataSnapshot Get(std::string_view address, std::string_view path);
    void Put(std::string_view address, std::string_view path, const boost::json::value& value);

private:
    void RequireOwner(const Caller& caller, const NodePath& path);
    DataSnapshot Load(std::string_view address, const NodePath& path);
    DataSnapshot Apply(std::string_view address, const NodePath& path, const Change& change);

    CloudFile& m_file;
    AccountServer& m_accounts;
};

} // namespace Platform
