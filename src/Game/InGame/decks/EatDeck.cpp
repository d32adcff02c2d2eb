/*
 * Turns the race record into the marks of one side. Each change of the room data rewrites all
 * marks at once, and clearing does the same with an empty record, so no mark outlives the state
 * that set it.
 */
#include "Game/InGame/decks/EatDeck.h"

#include "Game/Data/GameData.h"

using Gostop::USER_PHASE;

REGISTER_COMPONENT(EatDeck);

void EatDeck::OnStart() {
    GameData::RoomData().OnValueChanged(this, [this](const RoomData& room) { Show(room.RaceData); });
}

void EatDeck::Clear() {
    Show({});
}

void EatDeck::Show(const Gostop::RaceData& race) {
    const USER_PHASE user = m_isMine ? USER_PHASE::MY : USER_PHASE::OTHER;

    // A penalty is in the record of the player who inflicts it.
    const Gostop::UserRaceData& opponent = race.UserRaceData[OpponentOf(user)];
    m_capBak = opponent.CapBak;
    m_tenBak = opponent.TenBak;
    m_peeBak = opponent.PeeBak;

    // Both conditions must hold: a FIXED September animal owned by the other side leaves this mark
    // off.
    m_gukjinFix = race.UserGukjinOwned == user && race.GukjinMoved == Gostop::GUKJIN_TYPE::FIXED;
    m_tenDeck->UpdateGukjinFix();

    const Gostop::UserRaceData& own = race.UserRaceData[user];
    m_warnGodori = own.WarnGodori;
    m_warnChodan = own.WarnChodan;
    m_warnHongdan = own.WarnHongdan;
    m_warnChungdan = own.WarnChungdan;
}
