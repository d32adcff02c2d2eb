#include "Game/Data/DataSnapshotExtesion.h"

#include "engine/Json.h"

namespace FirebaseUtils {

namespace {

template <class T>
T Require(const T* value, const Platform::DataSnapshot& snapshot, std::string_view kind) {
    if (!value)
        throw Gostop::JsonError(fmt::format("{0} is NOT {1} type", snapshot.GetRawJsonValue(), kind));
    return *value;
}

} // namespace

bool GetBool(const Platform::DataSnapshot& snapshot, bool fallback) {
    return snapshot.Exists() ? Require(snapshot.Value().if_bool(), snapshot, "bool") : fallback;
}

std::int64_t GetLong(const Platform::DataSnapshot& snapshot, std::int64_t fallback) {
    return snapshot.Exists() ? Require(snapshot.Value().if_int64(), snapshot, "long") : fallback;
}

std::string GetString(const Platform::DataSnapshot& snapshot, std::string_view fallback) {
    if (const auto* text = snapshot.Value().if_string())
        return std::string(*text);
    return snapshot.Exists() ? std::string() : std::string(fallback);
}

} // namespace FirebaseUtils
