/*
 * Derives the penalty flags from the capture piles, go counts and game result, and has each
 * player's sheet scored with them. CalcScore is the full pass; the special wins and the
 * announcements of single combinations go straight to the sheet. Results land in the players'
 * records in HouseData, so the piles must be final for the moment being scored.
 */
#include "engine/rules/CardLogicScore.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"

namespace Gostop::CardLogicScore {

void CalcScore() {
    // The flags come first because CalcTotalScore takes its multipliers from the record. The basic
    // score must also precede the total, which multiplies it.
    CalcBak();
    for (const USER_PHASE user : kBothUsers) {
        UserRaceData& race = HouseData::RaceOf(user);
        race.Score.CalcBasicScore(user, race.GoCount);
        race.Score.CalcTotalScore(user, race, HouseData::DrawGameCount(), HouseData::NextGameCount());
        LogicLog::LogDebug("최종점수 {0} {1} CalcTotalScore", user, race.Score);
    }
}

void CalcBak() {
    auto& races = HouseData::RaceData.UserRaceData;
    for (const USER_PHASE user : kBothUsers) {
        races[user].CapBak = CalcCapBak(user);
        races[user].TenBak = CalcTenBak(user);
        races[user].PeeBak = CalcPeeBak(user);
        // Unlike the other three flags, this one depends on the game result, so it stays false
        // until a winner is set.
        races[user].GoBak = CalcGoBak(races.My.GoCount, races.Other.GoCount, HouseData::GameResultType, user);
    }
}

bool CalcCapBak(USER_PHASE user) {
    return user != USER_PHASE::NONE && HouseData::GetEatDeck(user, CARD_TYPE::CAP).Count() >= 3 &&
           HouseData::GetEatDeck(OpponentOf(user), CARD_TYPE::CAP).Count() == 0;
}

// Looks only at the player's own animals. A gukjin moved to junk no longer counts, so seven
// animals including it become six.
bool CalcTenBak(USER_PHASE user) {
    return user != USER_PHASE::NONE && HouseData::GetEatDeck(user, CARD_TYPE::TEN).Count() >= 7;
}

bool CalcPeeBak(USER_PHASE user) {
    // An opponent with no junk at all is spared.
    const int opponents = HouseData::GetEatDeck(OpponentOf(user), CARD_TYPE::PEE).PeeValue();
    // Ten against seven inflicts the penalty; ten against eight or against zero does not.
    return user != USER_PHASE::NONE && HouseData::GetEatDeck(user, CARD_TYPE::PEE).PeeValue() >= 10 && opponents >= 1 &&
           opponents <= 7;
}

// The winner inflicts this on a loser who had called go. The player's own go count does not
// matter.
bool CalcGoBak(int myGoCount, int otherGoCount, GAME_RESULT_TYPE resultType, USER_PHASE user) {
    return (user == USER_PHASE::MY && resultType == GAME_RESULT_TYPE::MY_WIN && otherGoCount > 0) ||
           (user == USER_PHASE::OTHER && resultType == GAME_RESULT_TYPE::OTHER_WIN && myGoCount > 0);
}

void CalcScoreByFourCard(FOURCARD_TYPE fourCardType) {
    // The other types, BOTH and SUB among them, leave both sheets untouched.
    if (fourCardType == FOURCARD_TYPE::MY)
        HouseData::RaceOf(USER_PHASE::MY).Score.CalcTotalScoreByFourCard(fourCardType);
    else if (fourCardType == FOURCARD_TYPE::OTHER)
        HouseData::RaceOf(USER_PHASE::OTHER).Score.CalcTotalScoreByFourCard(fourCardType);
}

void CalcScoreByThreeBbuck(USER_PHASE winner) {
    HouseData::RaceOf(winner).Score.CalcTotalScoreByThreeBbuck();
}

int CalcScoreMade(USER_PHASE user, MADE_TYPE made) {
    UserRaceData& race = HouseData::RaceOf(user);
    return race.Score.CalcMadeScore(user, made, race.GoCount);
}

} // namespace Gostop::CardLogicScore
