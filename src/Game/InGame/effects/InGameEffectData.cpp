/*
 * Reads the Editions asset, which names an effect set for each edition, and the sets themselves,
 * which give each effect a template and properties. Both loaders walk an enum and look up each
 * member by name, so unknown keys are ignored and absent ones leave a gap in the map.
 */
#include "Game/InGame/effects/InGameEffectData.h"

#include "framework/util/JsonAsset.h"

#include <QJsonDocument>

namespace {

// Read as variants, since a clip's properties go to its template as they are.
std::optional<QVariantMap> ReadEffectAsset(std::string_view name) {
    const auto json = LoadJsonAsset(fmt::format("Effect/{}", name));
    if (!json)
        return std::nullopt;
    return QJsonDocument::fromJson(QByteArray::fromStdString(json->ToString())).toVariant().toMap();
}

std::string TextOf(const QVariant& value) {
    return value.toString().toStdString();
}

} // namespace

std::optional<InGameEffectData_Spine> InGameEffectData_Spine::Load(std::string_view assetName) {
    const auto asset = ReadEffectAsset(assetName);
    if (!asset)
        return std::nullopt;
    InGameEffectData_Spine data;
    data.defaultAnimationName = TextOf(asset->value("defaultAnimationName"));
    for (const auto& [type, name] : Gostop::kEnumMembers<InGameEffectType>) {
        // Taking the template's name out leaves just the properties meant for it: an entry with
        // template A and count 3 becomes clip A with count 3. An entry without a template is not
        // stored, and GetData returns null for it.
        QVariantMap clip = asset->value(name.data()).toMap();
        if (const std::string templateName = TextOf(clip.take("template")); !templateName.empty())
            data.m_data[type] = {templateName, clip};
    }
    return data;
}

std::optional<InGameSkin_Spine> InGameSkin_Spine::Load() {
    const auto asset = ReadEffectAsset("Editions");
    if (!asset)
        return std::nullopt;
    InGameSkin_Spine skin;
    for (const auto& [edition, name] : Gostop::kEnumMembers<Vosk::ProjectType>) {
        const QVariantMap info = asset->value(name.data()).toMap();
        // An effectDataType that does not parse leaves the edition out, even when its effectAsset
        // is given.
        if (const auto type = Gostop::ParseEnum<EffectDataType>(TextOf(info["effectDataType"])))
            skin.m_editions[edition] = {*type, TextOf(info["effectAsset"])};
    }
    return skin;
}

// The pointer leads into this skin's map and must not outlive the skin.
const InGameEffectDataInfo* InGameSkin_Spine::GetEffectDataInfo(Vosk::ProjectType edition) const {
    const auto found = m_editions.find(edition);
    return found != m_editions.end() ? &found->second : nullptr;
}
