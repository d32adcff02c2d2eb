// The end of a turn: bbuck money, the mission, the gukjin, combinations, go or stop, and the next player.
#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/CardLogicGukjin.h"
#include "engine/rules/CardLogicScore.h"
#include "engine/steps/StepRace.h"

namespace Gostop {

namespace {

constexpr int kSeriesBbuckPoints = 7;
constexpr int kBbucksToWin = 3;

GAME_RESULT_TYPE WinByStop() {
    return HouseData::UserPhase == USER_PHASE::MY ? GAME_RESULT_TYPE::MY_WIN : GAME_RESULT_TYPE::OTHER_WIN;
}

// What the result step would pay if the player on turn stopped now, with the go penalty and the loser's gukjin.
Winnings PreviewStop() {
    const bool movesGukjin = CardLogicGukjin::IsAutoGukjinMove(HouseData::UserPhase);
    if (movesGukjin)
        CardLogicGukjin::GukjinMove();
    // The win is written into HouseData just for this calculation. Below, the gukjin is put back
    // and the result cleared before the second CalcScore, so that the score left behind is that of
    // the game as it stands.
    HouseData::GameResultType = WinByStop();
    CardLogicScore::CalcScore();
    const Winnings winnings = House::CalcDeltaMoney(HouseData::UserPhase);

    if (movesGukjin)
        CardLogicGukjin::UndoGukjinMove();
    HouseData::GameResultType = GAME_RESULT_TYPE::NONE;
    CardLogicScore::CalcScore();
    return winnings;
}

bool CheckGoStopable(USER_PHASE user) {
    const UserRaceData& race = HouseData::RaceOf(user);
    // The score must have grown since the last go: after a go at 8 points, 8 is not enough and 9
    // is.
    return race.LastGoScore < race.Score.BasicScore;
}

bool HasEmptyHand(USER_PHASE user) {
    return HouseData::GetHand(user).Count() == 0;
}

// With no card left there is nothing to go on with.
bool CheckAutoStop(USER_PHASE user) {
    return CheckGoStopable(user) && HasEmptyHand(user);
}

void PassTurn() {
    HouseData::UserPhase = OpponentOf(HouseData::UserPhase);
    // The count rises when play comes back to the first player, so one number covers a turn of
    // each player.
    if (HouseData::UserPhase == HouseData::FirstUserPhase)
        ++HouseData::RaceData.TurnCount;
}

} // namespace

void StepRace::AfterEatSubCard() {
    const USER_PHASE user = HouseData::UserPhase;
    // Tested first, because a winning bbuck ends the game without a mission update, a gukjin
    // question or a go.
    if (CheckSeriesBbuck())
        return m_house.EndGame(user == USER_PHASE::MY ? GAME_RESULT_TYPE::MY_WIN_THREE_BBUCK
                                                      : GAME_RESULT_TYPE::OTHER_WIN_THREE_BBUCK);
    UpdateMission();
    // A turn that needs no gukjin answer goes straight on. Otherwise the turn rests here until
    // AnsGukjinMove takes it up at the same GostopOrPhaseEnd.
    if (IsBonusTurn() || !CardLogicGukjin::CheckGukjinMove())
        return GostopOrPhaseEnd();
    UpdateScore();
    m_awaited = LOGIC_MSG::ANS_CARD_GUKJIN_MOVE;
    m_house.AskCardGukjinMove(user);
}

// Pays for a bbuck in every turn from the first, twice as much each time. True when this bbuck wins the game.
bool StepRace::CheckSeriesBbuck() {
    // Only the flip can make a bbuck, so the played card's result is not looked at.
    if (m_turn->ReverseCardResult() != CARD_SELECT_RESULT::BBUCK)
        return false;
    const USER_PHASE user = HouseData::UserPhase;
    const int count = HouseData::RaceOf(user).BbuckCount;
    if (count == HouseData::RaceData.TurnCount) {
        // The points are 7 << 0 = 7 for the first bbuck, 14 for the second and 28 for the third.
        // MakeBbuck raises the count when it sets BBUCK, so count is at least 1 and the shift is
        // not negative. A third in a row is paid here as well, before the caller ends the game.
        const std::int64_t money = House::CalcWinnings(user, kSeriesBbuckPoints << (count - 1)).Money;
        m_house.UpdateMoney(money, user);
        m_house.NtfRaceSeriesBbuck(user, money);
    }
    return count == kBbucksToWin;
}

void StepRace::UpdateMission() {
    Mission& mission = HouseData::RaceData.Mission;
    if (!mission.UpdateMission(HouseData::MyLevel, true))
        return;
    m_house.NtfUpdateMission();
    const USER_PHASE winner = mission.MissionSuccessUser;
    // The new state has been sent in any case, but money moves here only for a success of type
    // MULTI.
    if (winner == USER_PHASE::NONE || mission.MissionSuccessType != MISSION_SUCCESS_TYPE::MULTI)
        return;
    const std::int64_t money = House::CalcWinnings(winner, mission.MissionSuccessValue).Money;
    m_house.NtfMissionSuccess(winner, money);
    m_house.UpdateMoney(money, winner);
}

void StepRace::AnsGukjinMove(bool isMove) {
    if (isMove) {
        CardLogicGukjin::GukjinMove();
        m_house.NtfCardGukjinMove(HouseData::UserPhase);
    } else {
        // The same mark that Turn::TakePee sets when the opponent cannot pay in full.
        HouseData::RaceData.GukjinMoved = GUKJIN_TYPE::FIXED;
    }
    UpdateScore();
    m_house.NtfRoomInfo();
    GostopOrPhaseEnd();
}

void StepRace::GostopOrPhaseEnd() {
    const USER_PHASE user = HouseData::UserPhase;
    m_house.UpdateWarn();
    m_house.UpdateMade();
    UpdateScore();
    m_house.NtfRoomInfo();
    // A bonus card does not finish the turn, so no question is put. Passing true here means
    // playing on and leaves GoCount alone.
    if (IsBonusTurn() || !CheckGoStopable(user))
        return CheckPhaseEnd(true);
    if (CheckAutoStop(user)) {
        m_house.NtfRaceGostop(user, false, PreviewStop().IsAllin);
        return CheckPhaseEnd(false);
    }
    m_awaited = LOGIC_MSG::ANS_RACE_GOSTOP;
    m_house.AskRaceGostop(user, PreviewStop());
}

void StepRace::AnsGoStop(bool isGo) {
    const USER_PHASE user = HouseData::UserPhase;
    UserRaceData& race = HouseData::RaceOf(user);
    race.GoCount += isGo ? 1 : 0;
    UpdateScore();
    // Read after UpdateScore, so the mark that the next CheckGoStopable must beat is the score at
    // this go.
    if (isGo)
        race.LastGoScore = race.Score.BasicScore;
    m_house.NtfRaceGostop(user, isGo, PreviewStop().IsAllin);
    LogicLog::LogDebug("AnsGoStop isGo: {0} userPhase: {1} goCount: {2}", isGo, user, race.GoCount);
    CheckPhaseEnd(isGo);
}

void StepRace::CheckPhaseEnd(bool isGo) {
    if (!isGo)
        return m_house.EndGame(WinByStop());
    // Reached when nobody stopped. With cards in either hand the game continues, and with none in
    // both it is a draw.
    if (std::ranges::all_of(kBothUsers, HasEmptyHand))
        return m_house.EndGame(GAME_RESULT_TYPE::DRAW);
    // After a bonus card the same player selects again, and TurnCount stays the same.
    if (!IsBonusTurn())
        PassTurn();
    m_house.UpdateCardIcon(false);
    m_house.NtfRoomInfo();
    // Copied after the turn's last score update, so during the next turn OldScore holds what each
    // player had before it.
    for (const USER_PHASE user : kBothUsers)
        HouseData::RaceOf(user).OldScore = HouseData::RaceOf(user).Score;
    m_awaited = LOGIC_MSG::REQ_CARD_SELECT;
    m_house.NtfRaceStart(HouseData::UserPhase);
}

void StepRace::UpdateScore() {
    CardLogicScore::CalcScore();
    m_house.NtfUpdateScore();
}

} // namespace Gostop
