/*
 * Loads the shared asset and the edition's own, lays the second over the first and passes the
 * result to the caller's parser. Both files must exist, even where an edition changes nothing.
 */
#include "Game/Data/config/ShippedData.h"

#include "framework/environment/ZPH_Environment.h"
#include "framework/util/JsonAsset.h"

#include <stdexcept>

namespace {

Gostop::JsonDictionary RequireAsset(std::string_view name) {
    if (auto json = LoadJsonAsset(name))
        return std::move(*json);
    throw std::runtime_error(fmt::format("assets/{0}.json is missing or is not a JSON object", name));
}

} // namespace

void ReadShippedData(std::string_view name, const std::function<void(const Gostop::JsonDictionary&)>& parse) {
    const std::string shared = fmt::format("Environment/{0}", name);
    const std::string own = fmt::format("{0}/{0}_{1}", ZPH_Environment::ProjectName(), name);
    Gostop::JsonDictionary root = RequireAsset(shared);
    OverlayJson(root, RequireAsset(own));
    try {
        // After the overlay a bad value can no longer be traced to one file, so the message names
        // both.
        parse(root);
    } catch (const Gostop::JsonError& error) {
        throw std::runtime_error(fmt::format("assets/{0}.json or assets/{1}.json: {2}", own, shared, error.what()));
    }
}
