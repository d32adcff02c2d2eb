// The data assets under Effect/: which set of effects an edition uses, and what a set plays for each kind.
#pragma once

#include "Game/InGame/effects/InGameEffectType.h"
#include "framework/environment/ZPH_Environment.h"

#include <QVariantMap>

#include <map>

// One value for each kind of effect that the asset fills in.
template <class T>
class InGameEffectDataBase {
public:
    const T* GetData(InGameEffectType type) const {
        const auto found = m_data.find(type);
        return found != m_data.end() ? &found->second : nullptr;
    }

protected:
    std::map<InGameEffectType, T> m_data;
};

// A template, and the properties that make it this very effect: the nine go calls differ only in their count.
struct EffectClip {
    std::string templateName;
    QVariantMap properties;
};

class InGameEffectData_Spine : public InGameEffectDataBase<EffectClip> {
public:
    static std::optional<InGameEffectData_Spine> Load(std::string_view assetName);

    // The animator state that every clip is played with.
    std::string defaultAnimationName;
};

enum class EffectDataType { Spine, Animation };
BOOST_DESCRIBE_ENUM(EffectDataType, Spine, Animation)

struct InGameEffectDataInfo {
    EffectDataType effectDataType = EffectDataType::Spine;
    std::string effectAsset;
};

class InGameSkin_Spine {
public:
    static std::optional<InGameSkin_Spine> Load();

    const InGameEffectDataInfo* GetEffectDataInfo(Vosk::ProjectType edition) const;

private:
    std::map<Vosk::ProjectType, InGameEffectDataInfo> m_editions;
};
