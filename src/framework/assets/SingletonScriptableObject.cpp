/*
 * Searches the whole asset tree for one file name and loads the match as JSON.
 */
#include "framework/assets/SingletonScriptableObject.h"

#include "framework/log/Debug.h"
#include "framework/util/JsonAsset.h"
#include "host/Assets.h"

#include <set>

namespace fs = std::filesystem;

Gostop::JsonDictionary Vosk::Detail::LoadSoleAsset(const QString& name) {
    const fs::path root = Host::Assets::Path("");
    const fs::path fileName = name.toStdString() + ".json";
    // Sorted, so that the choice among several does not depend on the directory's iteration order,
    // which is unspecified.
    std::set<fs::path> found;
    for (const fs::path& file : fs::recursive_directory_iterator(root))
        if (file.filename() == fileName)
            found.insert(file.lexically_relative(root).replace_extension());

    const auto asset = found.empty() ? std::nullopt : LoadJsonAsset(found.begin()->native());
    // Covers both a missing file and an unreadable one, before asset is dereferenced.
    Debug::Assert(asset.has_value(), "Could not find any singleton scriptable object instances in the resources.");
    if (found.size() > 1)
        Debug::LogWarn("Multiple instances of the singeton scriptable object found in the resources.");
    return *asset;
}
