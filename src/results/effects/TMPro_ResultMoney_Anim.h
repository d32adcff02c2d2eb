// An amount whose characters pop in one after another, each from large and white to its own size and colour.
// A character's `wash`, from 1 down to 0, says how white it still is.
#pragma once

#include "framework/tween/QVATween.h"
#include "results/effects/TMPro_ResultMoney_Offset.h"

class TMPro_ResultMoney_Anim : public TMPro_ResultMoney_Offset {
    Q_OBJECT
    // The seconds that one character takes, and those between the starts of two.
    SETTING(float, unitTime, 0.3F)
    SETTING(float, delayTime, 0.05F)
    SETTING(QVATween::EaseType, easeType, QVATween::EaseType::easeOutExpo)
    SETTING(float, fromScale, 2)
    // Off, the amount shows at once.
    SETTING(bool, skipInvisible, true)
    // From the last character to the first.
    SETTING(bool, reverse, true)

public:
    // The amount stays unseen for the delay. Every other tween is brought to its end first.
    void OnPlay(float delay);

private:
    void PopIn(QQuickItem* character, float delay) const;
};
