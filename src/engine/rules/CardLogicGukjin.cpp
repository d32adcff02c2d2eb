/*
 * Decides when the gukjin may change from animal to junk, and makes or undoes the change. The
 * state in RaceData and the card's pile change together through SetState. The checks read PeeBak
 * as it was last calculated, so CardLogicScore::CalcBak has to run before them.
 */
#include "engine/rules/CardLogicGukjin.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/CardUtil.h"
#include "engine/rules/DeckLogic.h"

namespace Gostop::CardLogicGukjin {

namespace {

// The state decides the card's type, and the type its pile.
void SetState(GUKJIN_TYPE state) {
    HouseData::RaceData.GukjinMoved = state;
    DeckLogic::MoveToEatDeck(Gukjin(), CaptorOf(Gukjin().DeckIndex));
}

int CalcBasicScore(USER_PHASE user) {
    UserRaceData& race = HouseData::RaceOf(user);
    return race.Score.CalcBasicScore(user, race.GoCount);
}

// Makes the move for real, scores it and takes it back. With LastGoScore at 6, a score of 7 is
// enough.
bool MoveReachesGo(USER_PHASE user) {
    GukjinMove();
    const int scoreIfMoved = CalcBasicScore(user);
    UndoGukjinMove();
    // The trial left its points on the sheet, so the scores are counted again from the restored
    // piles.
    for (const USER_PHASE each : kBothUsers)
        CalcBasicScore(each);
    return HouseData::RaceOf(user).LastGoScore < scoreIfMoved;
}

} // namespace

Card& Gukjin() {
    return CardUtil::FindCard(CARD_INDEX::M9_TEN_GUKJIN);
}

bool IsAmongAnimalsOf(USER_PHASE user) {
    return user != USER_PHASE::NONE && Gukjin().DeckIndex == EatDeckOf(user, CARD_TYPE::TEN);
}

bool CheckGukjinMove() {
    RaceData& race = HouseData::RaceData;
    const USER_PHASE user = HouseData::UserPhase;
    LogicLog::LogVerb("CheckGukjinMove. {0} Moved: {1}", user, race.GukjinMoved);
    if (race.GukjinMoved != GUKJIN_TYPE::NONE)
        return false;
    race.UserGukjinOwned = CaptorOf(Gukjin().DeckIndex);
    const UserRaceData& opponent = race.UserRaceData[OpponentOf(user)];
    // Ownership is tested first, since the trial move needs the card among this player's animals.
    // The junk penalty spares a player above seven, so six plus the double card escapes it.
    return IsAmongAnimalsOf(user) && (MoveReachesGo(user) || (opponent.GoCount > 0 && opponent.PeeBak));
}

bool IsAutoGukjinMove(USER_PHASE winner) {
    // Only answers the question; the caller makes the move and must then refresh penalties and
    // scores.
    return winner != USER_PHASE::NONE && HouseData::RaceData.GukjinMoved == GUKJIN_TYPE::NONE &&
           IsAmongAnimalsOf(OpponentOf(winner)) && HouseData::RaceOf(winner).PeeBak;
}

void GukjinMove() {
    SetState(GUKJIN_TYPE::MOVED);
}

void UndoGukjinMove() {
    SetState(GUKJIN_TYPE::NONE);
}

} // namespace Gostop::CardLogicGukjin
