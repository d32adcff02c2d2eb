// A marquee: runs a label through its clipping area from right to left, over and over.
#pragma once

#include "host/scene/Component.h"

namespace Vosk::Utill {

class MoveTextUtill : public Host::Component {
    Q_OBJECT
    // A child of the clipping area, as wide as its text.
    LABEL(label)
    BINDING(QQuickItem*, maskRectTransform)
    // Their product is the step of each frame, however long the frame takes.
    SETTING(float, speed, 1)
    SETTING(float, moveX, 0.001F)

    void OnStart() override;
    void OnUpdate(float seconds) override;
};

} // namespace Vosk::Utill
