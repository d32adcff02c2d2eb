/*
 * Loads a named JSON asset, and merges one JSON object into another in place.
 */
#include "framework/util/JsonAsset.h"

#include "host/Assets.h"

std::optional<Gostop::JsonDictionary> LoadJsonAsset(std::string_view name) {
    const auto text = Host::Assets::ReadText(fmt::format("{}.json", name));
    return text ? Gostop::JsonDictionary::Parse(*text) : std::nullopt;
}

void OverlayJson(boost::json::object& shared, const boost::json::object& own) {
    for (const auto& [key, value] : own) {
        // A missing key is inserted as null, which is no object, so it takes the new value whole.
        // Arrays are replaced too, not merged.
        auto& target = shared[key];
        if (target.is_object() && value.is_object())
            OverlayJson(target.get_object(), value.get_object());
        else
            target = value;
    }
}
