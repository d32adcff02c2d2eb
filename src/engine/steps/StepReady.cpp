/*
 * Prepares a game up to the start request. Entering the step picks the leader, rebuilds the piles
 * and resets the race data. The init request then stores the stakes and selects a mission, and an
 * arranged deal, if one is asked for, selects it anew. The start request answers and moves on to
 * the shuffle step, which leaves the card order alone when IsTan was set here.
 */
#include "engine/steps/StepReady.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/CardLogicCreate.h"
#include "engine/rules/CardLogicScore.h"
#include "engine/rules/CardLogicTan.h"
#include "engine/rules/DeckLogic.h"

namespace Gostop {

namespace {

// The last game's winner leads; after a draw or an abandoned game, the same player as before.
USER_PHASE NextLeader() {
    if (const USER_PHASE winner = WinnerOf(HouseData::GameResultType); winner != USER_PHASE::NONE)
        return winner;
    return HouseData::FirstUserPhase == USER_PHASE::NONE ? USER_PHASE::MY : HouseData::FirstUserPhase;
}

} // namespace

void StepReady::OnEnter() {
    HouseData::IsTan = false;
    // NextLeader reads the last game's result, so this must come before GameResultType is cleared.
    HouseData::FirstUserPhase = HouseData::UserPhase = NextLeader();
    HouseData::GameResultType = GAME_RESULT_TYPE::NONE;
    // The piles must exist before MoveToDeck can add cards to them.
    DeckLogic::DeckCreate(HouseData::DeckList);
    // The bomb dummies go to DEFAULT, so they are not drawn with the cards of MAIN.
    for (Card* card : CardLogicCreate::CardCreate())
        DeckLogic::MoveToDeck(*card, card->Bomb() ? DECK_INDEX::DEFAULT : DECK_INDEX::MAIN);
    HouseData::RaceData.Reset();
}

void StepReady::Handle(LOGIC_MSG msg, const JsonDictionary& json) {
    if (msg == LOGIC_MSG::REQ_GAME_INIT)
        OnGameInit(json);
    else if (msg == LOGIC_MSG::REQ_CARD_TAN)
        OnCardTan(json);
    else
        OnGameStart();
}

void StepReady::Refuse(LOGIC_MSG msg, std::string_view reason) {
    if (msg != LOGIC_MSG::REQ_CARD_TAN)
        return StepBase::Refuse(msg, reason);
    // The sender still gets an answer, a failure, when the arranged deal could not be read.
    LogicLog::LogWarn("CardSet. Fail. {0}", reason);
    m_house.ResCardTan(false);
}

void StepReady::OnGameInit(const JsonDictionary& json) {
    // Read as a whole before anything is stored.
    std::tie(HouseData::MyLevel, HouseData::MyMoney, HouseData::OtherMoney, HouseData::MoneyPerPoint,
             m_isMissionOptionActivated, m_isMissionCheck) = std::tuple{json.GetLong("my_level"),
                                                                        json.GetLong("my_money"),
                                                                        json.GetLong("other_money"),
                                                                        json.GetLong("money_per_point"),
                                                                        json.GetBool("is_mission_option_activated"),
                                                                        json.GetBool("is_mission_check")};
    // Emptied first, so that the data of an earlier init does not survive a message without
    // mission_data.
    HouseData::MissionData = {};
    if (const auto missionData = json.GetDictionary("mission_data"))
        HouseData::MissionData.ParseJson(*missionData);
    HouseData::RaceData.Mission.Reset();

    m_house.ResGameInit();
    CardLogicScore::CalcScore();
    m_house.NtfUpdateScore();
    SelectMission();
}

void StepReady::OnCardTan(const JsonDictionary& json) {
    // A failed arrangement leaves IsTan false, and the cards are then shuffled as usual.
    HouseData::IsTan = CardLogicTan::SetCardTan(json);
    m_house.ResCardTan(HouseData::IsTan);
    HouseData::RaceData.Mission.Reset();
    SelectMission();
}

void StepReady::OnGameStart() {
    // Without a set-up nothing has been drawn, and nothing may be drawn once the cards are dealt.
    MISSION_TYPE& missionType = HouseData::RaceData.Mission.MissionType;
    // A type that is already drawn is kept. NONE becomes NOT_SELECTED, which the response and the
    // race step read as playing without a mission.
    if (missionType == MISSION_TYPE::NONE)
        missionType = MISSION_TYPE::NOT_SELECTED;
    m_house.ResGameStart(HouseData::UserPhase, missionType != MISSION_TYPE::NOT_SELECTED);
    // Last, because entering the shuffle step deals the cards, and the response should be out
    // before that.
    m_house.SetStep(STEP::SHUFFLE);
}

void StepReady::SelectMission() const {
    // Both flags are false until OnGameInit has stored them, so an arranged deal that arrives
    // earlier passes false.
    HouseData::RaceData.Mission.UpdateMission(HouseData::MyLevel, m_isMissionOptionActivated && m_isMissionCheck);
}

} // namespace Gostop
