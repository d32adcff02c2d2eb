/*
 * Splits a slash-separated path into the document that is stored as a whole, its owner, and the
 * keys that lead on to the node inside it. The constructor does all the checking, so Find and
 * Replace can work on the keys without failing on their form. Replace builds a new document and
 * leaves the given one unchanged.
 */
#include "platform/local/cloud/NodePath.h"

#include "platform/CloudError.h"

#include <boost/algorithm/string/split.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace Platform {
namespace {

bool IsValidKey(std::string_view key) {
    // The character is unsigned so that the bytes of non-ASCII UTF-8 text, all 0x80 or above, are
    // not taken for negative values below the space.
    const auto isForbidden = [](unsigned char c) {
        return c < ' ' || c == 0x7f || std::string_view(".#$[]~").find(static_cast<char>(c)) != std::string_view::npos;
    };
    return !key.empty() && std::ranges::none_of(key, isForbidden);
}

// How many of the keys name the document: "services", "users/ID", or the legacy "app/EDITION/users/ID".
std::size_t DocumentDepth(std::span<const std::string> keys) {
    if (keys[0] == "services")
        return 1;
    if (keys.size() >= 2 && keys[0] == "users")
        return 2;
    if (keys.size() >= 4 && keys[0] == "app" && keys[2] == "users")
        return 4;
    throw CloudError(CloudErrorCode::PermissionDenied, "The path is not open to devices");
}

// A node exists only while it holds something, so a parent goes with its last child.
boost::json::value Replaced(const boost::json::value& node, std::span<const std::string> keys,
                            boost::json::value value) {
    // The recursion ends at the node itself. Replacing a/b by null in {"a":{"b":1}} empties "a",
    // which becomes null and is erased in turn, so the whole document comes back as null.
    if (keys.empty())
        return value;
    // A plain value in the way gives place to an object, and a missing child starts as null.
    boost::json::object children = node.is_object() ? node.get_object() : boost::json::object();
    boost::json::value& child = children[keys[0]];
    child = Replaced(child, keys.subspan(1), std::move(value));
    if (child.is_null())
        children.erase(keys[0]);
    return children.empty() ? boost::json::value() : boost::json::value(std::move(children));
}

} // namespace

NodePath::NodePath(std::string_view path) {
    std::vector<std::string> keys;
    // One leading slash is dropped, so "/users/u1" and "users/u1" are the same path. A trailing or
    // doubled slash leaves an empty key, which is refused.
    boost::split(keys, path.substr(path.starts_with('/') ? 1 : 0), [](char c) { return c == '/'; });
    if (keys.empty() || !std::ranges::all_of(keys, IsValidKey))
        throw CloudError(CloudErrorCode::InvalidPath, fmt::format("Not a database path: {}", path));

    // "users/u1/name/first" has depth 2: the document is "users/u1", the owner "u1", and the keys
    // left are "name" and "first".
    const std::size_t depth = DocumentDepth(keys);
    m_document = fmt::to_string(fmt::join(std::span(keys).first(depth), "/"));
    if (depth > 1)
        m_owner = keys[depth - 1];
    m_keys.assign(keys.begin() + static_cast<std::ptrdiff_t>(depth), keys.end());
}

DataSnapshot NodePath::Find(const DataSnapshot& document) const {
    return m_keys.empty() ? document : document.Child(fmt::to_string(fmt::join(m_keys, "/")));
}

DataSnapshot NodePath::Replace(const DataSnapshot& document, boost::json::value value) const {
    return DataSnapshot(Replaced(document.Value(), m_keys, std::move(value)));
}

} // namespace Platform
