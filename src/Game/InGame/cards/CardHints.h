// The marks that tell the player what a card can do: capture, bomb, shake, count for the mission.
#pragma once

#include "engine/CardEnums.h"
#include "host/scene/Component.h"

class CardHints : public Host::Component {
    Q_OBJECT
    SHOWN(bool, noEat)
    SHOWN(bool, noEatSub)
    SHOWN(bool, notMyPhase)
    SHOWN(bool, mission)
    SHOWN(bool, noEatMission)
    SHOWN(bool, eatLock)
    SHOWN(bool, cut)
    SHOWN(bool, shake)
    SHOWN(bool, eated)
    // "Normal", or the one of the four "CardEffect_" states that matters most.
    SHOWN(QString, effect)

public:
    void UpdateCardIcon(Gostop::CARD_ICON cardIcon);
    void ResetIcon() { UpdateCardIcon(Gostop::CARD_ICON::NONE); }

    // A mission mark waits until its card shows its face, or it would give the card away.
    void SetFaceUp(bool isFaceUp);

private:
    bool Has(Gostop::CARD_ICON icon) const { return HasFlag(m_cardIcon, icon); }
    void ShowMission();
    const char* EffectState() const;

    Gostop::CARD_ICON m_cardIcon = Gostop::CARD_ICON::NONE;
    bool m_isFaceUp = false;
};
