/*
 * Fills the manifest by walking its described members, taking each member's name as its JSON key.
 */
#include "devtools/menu/information/CloudBuildManifest.h"

#include "framework/util/JsonAsset.h"

#include <boost/mp11/algorithm.hpp>

namespace MIREL::DebugMenu {

CloudBuildManifest CloudBuildManifest::Load(std::string_view assetName) {
    using Fields = boost::describe::describe_members<CloudBuildManifest, boost::describe::mod_public>;
    CloudBuildManifest manifest;
    // A new field must also be listed in BOOST_DESCRIBE_STRUCT, or it stays empty here.
    if (const auto json = LoadJsonAsset(assetName))
        boost::mp11::mp_for_each<Fields>(
            [&](auto field) { manifest.*field.pointer = json->GetStringOrDefault(field.name, ""); });
    return manifest;
}

} // namespace MIREL::DebugMenu
