// Keeps the two players' panels current: name, money, score, counters, who led and whose turn it is.
#pragma once

#include "Game/InGame/hud/PlayerMoneyScore.h"
#include "Game/InGame/hud/PlayerName.h"
#include "engine/RaceData.h"
#include "host/ui/Animator.h"
#include "host/ui/Button.h"

class RemoteUserInfo;
class RoomData;

// One player's panel.
class PlayerPanel : public Host::Component {
    Q_OBJECT

public:
    BINDING(Host::Animator*, phaseAnimator)
    BINDING(PlayerMoneyScore*, moneyScore)
    BINDING(PlayerName*, playerName)
    // Opens the detail view of this player's captures.
    BINDING(Host::Button*, eatDeckDetailBtn)
};

class DealerUI : public Host::Component {
    Q_OBJECT
    BINDING(PlayerPanel*, myPanel)
    BINDING(PlayerPanel*, otherPanel)

public:
    // Any side but MY is the opponent's.
    PlayerMoneyScore& MoneyScore(Gostop::USER_PHASE user) const { return *Panel(user).m_moneyScore; }
    PlayerName& Name(Gostop::USER_PHASE user) const { return *Panel(user).m_playerName; }

    void SetTurn(Gostop::USER_PHASE userPhase);
    // The look of the table before the very first game.
    void Initalize();
    // The look between games. Names and money stay.
    void Clear();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnChangedUserInfo(const RemoteUserInfo& info);
    void OnChangedRoomData(const RoomData& data);

    void ShowTurn(Gostop::USER_PHASE userPhase);
    void ShowLeader(Gostop::USER_PHASE leader);
    PlayerPanel& Panel(Gostop::USER_PHASE user) const {
        return user == Gostop::USER_PHASE::MY ? *m_myPanel : *m_otherPanel;
    }
};
