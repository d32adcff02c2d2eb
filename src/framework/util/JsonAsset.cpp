#include "framework/util/JsonAsset.h"

#include "host/Assets.h"

std::optional<Gostop::JsonDictionary> LoadJsonAsset(std::string_view name) {
    const auto text = Host::Assets::ReadText(fmt::format("{}.json", name));
    return text ? Gostop::JsonDictionary::Parse(*text) : std::nullopt;
}
