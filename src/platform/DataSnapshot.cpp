/*
 * Reads children and text out of one JSON value, in which null stands for a node that does not
 * exist.
 */
#include "platform/DataSnapshot.h"

#include <boost/json/serialize.hpp>

namespace Platform {

std::size_t DataSnapshot::ChildrenCount() const {
    if (const auto* list = m_value.if_array())
        return list->size();
    return m_value.is_object() ? m_value.get_object().size() : 0;
}

DataSnapshot DataSnapshot::Child(std::string_view path) const {
    boost::json::error_code error;
    // "a/b" becomes the JSON pointer "/a/b". The error goes unused, since a null child already
    // says the path leads nowhere.
    const auto* child = m_value.find_pointer("/" + std::string(path), error);
    return child ? DataSnapshot(*child) : DataSnapshot();
}

std::string DataSnapshot::GetRawJsonValue() const {
    return Exists() ? boost::json::serialize(m_value) : std::string();
}

} // namespace Platform
