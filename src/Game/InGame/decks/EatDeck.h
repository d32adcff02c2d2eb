// The marks over one side's captures: the penalties that threaten it, the sets it is one card short of, and a
// September animal that stays an animal.
#pragma once

#include "Game/InGame/decks/AlignedEatDeck.h"
#include "engine/RaceData.h"

class EatDeck : public Host::Component {
    Q_OBJECT
    BINDING(bool, isMine)
    BINDING(AlignedEatDeck*, tenDeck)
    SHOWN(bool, capBak)
    SHOWN(bool, tenBak)
    SHOWN(bool, peeBak)
    SHOWN(bool, gukjinFix)
    SHOWN(bool, warnGodori)
    SHOWN(bool, warnChodan)
    SHOWN(bool, warnHongdan)
    SHOWN(bool, warnChungdan)

public:
    void Clear();

private:
    void OnStart() override;
    void Show(const Gostop::RaceData& race);
};
