// A point on the table at which one effect at a time is played. The effect exists only while it plays.
#pragma once

#include "Game/InGame/effects/InGameEffectData.h"
#include "host/scene/Transform.h"
#include "host/ui/Animator.h"

#include <QPointer>

class EffectGraphic : public Host::Component {
    Q_OBJECT

public:
    // True when the animation has played to its end; false when it was stopped or replaced, or cannot be played.
    Host::Task<bool> Play(const EffectClip& clip, std::string_view animationName, Host::Vector3 position);
    void Stop();

private:
    void DrawWordsAhead() const;

    QPointer<Host::Animator> m_effect;
};
