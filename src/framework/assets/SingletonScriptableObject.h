// The base of a data asset of which there is one: the JSON file named after the class, wherever it lies in assets/.
#pragma once

#include "engine/Json.h"
#include "framework/Singleton.h"

#include <optional>

namespace Vosk {
namespace Detail {

// Throws when no file has that name. Of several it takes the first by path, with a warning.
Gostop::JsonDictionary LoadSoleAsset(const QString& name);

} // namespace Detail

// T reads its file in ParseJson.
template <class T>
class SingletonScriptableObject {
public:
    static T& Instance() {
        std::optional<T>& instance = Host::PerApp<std::optional<T>>();
        if (!instance) {
            T asset;
            asset.ParseJson(Detail::LoadSoleAsset(Detail::TypeName(typeid(T)).section("::", -1)));
            instance = std::move(asset);
        }
        return *instance;
    }
};

} // namespace Vosk
