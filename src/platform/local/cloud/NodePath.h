// A checked path into the local cloud's database. The tree is stored as whole documents: the service configuration,
// and one record for each user.
#pragma once

#include "platform/DataSnapshot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class NodePath {
public:
    // Throws a CloudError when the path is malformed or leads into no document.
    explicit NodePath(std::string_view path);

    // The path of the document that holds the node.
    const std::string& Document() const { return m_document; }

    // The user whose document it is; none for the service configuration.
    const std::optional<std::string>& Owner() const { return m_owner; }

    DataSnapshot Find(const DataSnapshot& document) const;

    // The document with this node replaced, or removed when `value` is null.
    DataSnapshot Replace(const DataSnapshot& document, boost::json::value value) const;

private:
    std::string m_document;
    std::optional<std::string> m_owner;
    std::vector<std::string> m_keys;
};

} // namespace Platform
