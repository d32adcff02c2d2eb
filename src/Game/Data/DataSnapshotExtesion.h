// Typed reads of one cloud database node, with a fallback for a node that does not exist.
#pragma once

#include "platform/DataSnapshot.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace FirebaseUtils {

// These two throw Gostop::JsonError when the node holds another kind of value.
bool GetBool(const Platform::DataSnapshot& snapshot, bool fallback = false);
std::int64_t GetLong(const Platform::DataSnapshot& snapshot, std::int64_t fallback = 0);

// Another kind of value reads as the empty text.
std::string GetString(const Platform::DataSnapshot& snapshot, std::string_view fallback = "");

} // namespace FirebaseUtils
