// What one node of the cloud database held at the moment it was read.
#pragma once

#include <boost/json/value.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

class DataSnapshot {
public:
    // A node that does not exist.
    DataSnapshot() = default;
    explicit DataSnapshot(boost::json::value value) : m_value(std::move(value)) {}

    bool Exists() const { return !m_value.is_null(); }
    const boost::json::value& Value() const { return m_value; }
    std::size_t ChildrenCount() const;

    // The node at a '/'-separated path below this one, which need not exist.
    DataSnapshot Child(std::string_view path) const;

    // The node as compact JSON; the empty text when it does not exist.
    std::string GetRawJsonValue() const;

    bool operator==(const DataSnapshot&) const = default;

private:
    boost::json::value m_value;
};

} // namespace Platform
