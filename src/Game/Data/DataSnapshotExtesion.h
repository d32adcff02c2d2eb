// Typed reads of one cloud database node, with a fallback for a node that does not exist.
#pragma once

#include "engine/Json.h"
#include "platform/DataSnapshot.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace FirebaseUtils {

// These two throw Gostop::JsonError when the node holds another kind of value.
bool GetBool(const Platform::DataSnapshot& snapshot, bool fallback = false);
std::int64_t GetLong(const Platform::DataSnapshot& snapshot, std::int64_t fallback = 0);

// Another kind of value reads as the empty text.
std::string GetString(const Platform::DataSnapshot& snapshot, std::string_view fallback = "");

// A node that another program may have written is read by the rule of the device's own copy.
using WholeReading = Gostop::WholeReading;
WholeReading ReadWhole(const Platform::DataSnapshot& snapshot,
                       std::int64_t least = std::numeric_limits<std::int64_t>::min(),
                       std::int64_t most = std::numeric_limits<std::int64_t>::max());
// The whole number that the node holds, as ReadWhole reads it; the fallback where it holds none.
std::int64_t GetWhole(const Platform::DataSnapshot& snapshot, std::int64_t fallback = 0);

// Reads the fields of a node that another program may have written, each as well as it can, so that one bad field
// costs no more than itself. A missing or null field reads as nothing (0, false, the empty text). One that cannot be
// read takes the value given for that case. Each that was not read as it stood is noted for the player, as
// "money 31400.5 is read as 31401"; a whole number written as 9.0 is read as it stands.
class FieldReader {
public:
    FieldReader(Platform::DataSnapshot node, std::vector<std::string>& mends, std::string path = {})
        : m_node(std::move(node)), m_mends(mends), m_path(std::move(path)) {}

    // Whether the node holds fields or nothing. Any other value is noted as one that cannot be read, and that has
    // become what `unreadable` describes.
    bool HoldsFields(std::string_view unreadable) const;
    FieldReader Child(std::string_view key) const;

    std::string Text(std::string_view key, std::string_view unreadable) const;
    bool Flag(std::string_view key, bool unreadable) const;
    template <std::signed_integral T>
    T Whole(std::string_view key, T unreadable) const {
        return static_cast<T>(Whole(key, unreadable, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

private:
    void NoteUnreadable(std::string_view name, std::string_view raw, std::string_view value) const;
    std::int64_t Whole(std::string_view key, std::int64_t unreadable, std::int64_t least, std::int64_t most) const;
    std::string NameOf(std::string_view key) const;

    Platform::DataSnapshot m_node;
    std::vector<std::string>& m_mends;
    std::string m_path;
};

} // namespace FirebaseUtils
