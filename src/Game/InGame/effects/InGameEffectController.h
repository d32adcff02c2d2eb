// Gives each effect its place on the table and its sound.
#pragma once

#include "Game/InGame/effects/SpineEffectLoader.h"
#include "engine/Protocol.h"

class InGameEffectController : public Host::Component {
    Q_OBJECT
    BINDING(SpineEffectLoader*, spineLoader)
    BINDING(QQuickItem*, centerTranform)
    BINDING(QQuickItem*, myTransform)
    SETTING(QVector3D, myTransformOffset, {})
    BINDING(QQuickItem*, otherTransform)
    SETTING(QVector3D, otherTransformOffset, {})

public:
    // Loads the effects of this edition.
    void Load();

    // Combinations, their warnings and ddadak show on the user's side, and all else in the centre.
    Host::Task<> ShowAsyncByFixedPosition(InGameEffectType type, Gostop::USER_PHASE user);
    // These two take a world position.
    Host::Task<> ShowAsync(InGameEffectType type, Gostop::USER_PHASE user, Host::Vector3 position);
    void ShowEffect(InGameEffectType type, Gostop::USER_PHASE user, Host::Vector3 position);

    static void PlaySound(InGameEffectType type, Gostop::USER_PHASE user);

    void Clear() { m_spineLoader->Clear(); }

private:
    Host::Vector3 PositionOf(InGameEffectType type, Gostop::USER_PHASE user) const;
};
