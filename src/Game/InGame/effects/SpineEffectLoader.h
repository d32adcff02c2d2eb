// Plays the edition's effects, and backs the greatest of them with an overlay across the whole table.
#pragma once

#include "Game/InGame/effects/EffectGraphic.h"

class IEffectLoader {
public:
    virtual ~IEffectLoader() = default;

    virtual void Load(std::string_view assetName) = 0;
    virtual Host::Task<bool> ShowAsync(InGameEffectType type, Host::Vector3 position) = 0;
};

class SpineEffectLoader : public Host::Component, public IEffectLoader {
    Q_OBJECT
    BINDING(EffectGraphic*, syncSkeletonGraphic)
    BINDING(EffectGraphic*, showSkeletonGraphic)
    BINDING(QQuickItem*, effectBoom)
    BINDING(QQuickItem*, effectFlash)
    BINDING(QQuickItem*, effectFocus)
    BINDING(QQuickItem*, effectCircle)

public:
    void Load(std::string_view assetName) override;

    // True at the animation's end; false at once for a missing effect, and when the next one replaces this one.
    Host::Task<bool> ShowAsync(InGameEffectType type, Host::Vector3 position) override;
    // Plays on a graphic of its own, so it may overlap an awaited effect.
    void ShowEffect(InGameEffectType type, Host::Vector3 position);

    void ShowAdditionalEffect(InGameEffectType type);
    void CloseAdditionalEffect();

    // Takes every effect off the table, and ends whoever awaits one.
    void Clear();

private:
    const EffectClip* ClipOf(InGameEffectType type) const;
    Host::Task<bool> Play(EffectGraphic* graphic, InGameEffectType type, Host::Vector3 position);

    std::optional<InGameEffectData_Spine> m_data;
};
