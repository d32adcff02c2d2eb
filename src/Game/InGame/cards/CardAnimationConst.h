// How one kind of card move looks and how long it takes. The decks hold one for each of their moves.
#pragma once

#include "Game/InGame/cards/CardConst.h"
#include "engine/Json.h"
#include "framework/tween/QVATween.h"

#include <optional>

// The fields are named as the timing file names them.
struct CardAnimationConst {
    Host::Vector3 m_CardScale{1, 1, 1};
    float m_Time = 0.1F;
    float m_Delay = 0;
    float m_PostDelay = 0;
    QVATween::EaseType m_EaseType = QVATween::EaseType::linear;
    float m_Alpha = 1;
    QColor m_Color = Qt::white;
    // Cards grow a little on a tall screen.
    bool UseResolutionCardScale = false;
    // Cards land askew unless the player wants a tidy floor.
    bool UseCardAlignOption = false;

    Host::Vector3 CardScale() const;
    // In seconds, at the current card speed.
    float Time() const { return m_Time * CardConst::Speed(); }
    float Delay() const { return m_Delay * CardConst::Speed(); }
    float PostDelay() const { return m_PostDelay * CardConst::Speed(); }

    static float GetResolutionCardScale();
    Host::Vector3 GetCardAlignRotation(Host::Vector3 rotation, bool cardAlign) const;

    Gostop::JsonDictionary ToJson() const;
    std::string ToString() const { return ToJson().ToString(); }
    // A field whose key is absent stays. Throws Gostop::JsonError on a value that cannot be read.
    void Set(const std::optional<Gostop::JsonDictionary>& jsonDic);
};
