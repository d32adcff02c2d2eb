/*
 * Shuffles, deals and looks for four of a month, all on entering the step. With none, the race
 * starts at once. Four on the floor or with both players is a draw, while four in one hand waits
 * for that player's answer: go starts the race, anything else wins the game.
 */
#include "engine/steps/StepShuffle.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/CardLogicDeal.h"
#include "engine/rules/CardLogicFourCard.h"
#include "engine/rules/CardLogicShuffle.h"

namespace Gostop {

void StepShuffle::OnEnter() {
    if (HouseData::IsTan)
        LogicLog::LogDebug("탄 세팅되어 패 섞지 않음. / Tan set. DO NOT Shuffle.");
    else
        CardLogicShuffle::CardShuffle();
    m_house.NtfCardShuffle();
    m_house.NtfCardDealFirst(CardLogicDeal::CardDealFirst(HouseData::UserPhase));
    if (const CardRefs moved = CardLogicDeal::CardDealSecond(HouseData::UserPhase); !moved.empty())
        m_house.NtfCardDealSecond(moved);
    CheckFourCard();
}

void StepShuffle::CheckFourCard() {
    const auto [type, cards] = CardLogicFourCard::CheckFourCard();
    // Stored because Handle needs to know whose four it is, and the result step scores by it.
    HouseData::RaceData.FourCardType = type;
    if (type == FOURCARD_TYPE::NONE)
        return m_house.SetStep(STEP::RACE);
    LogicLog::LogDebug("FOURCARD_TYPE {0}", type);
    m_house.NtfCardFourCard(type);
    if (type == FOURCARD_TYPE::SUB || type == FOURCARD_TYPE::BOTH)
        m_house.EndGame(GAME_RESULT_TYPE::DRAW);
    else
        m_house.AskCardFourCard(type, cards);
}

void StepShuffle::Handle(LOGIC_MSG, const JsonDictionary& json) {
    FOURCARD_TYPE& type = HouseData::RaceData.FourCardType;
    const bool isMine = type == FOURCARD_TYPE::MY;
    const auto sender = json.GetEnum<USER_PHASE>("user_phase");
    // An answer from the other player is just logged, and the question stays open.
    if (sender != (isMine ? USER_PHASE::MY : USER_PHASE::OTHER))
        return LogicLog::LogError("AnsFourCard WRONG UserPhase {0} HouseData {1}", sender, type);
    if (!json.GetBool("go"))
        return m_house.EndGame(isMine ? GAME_RESULT_TYPE::MY_WIN_FOURCARD : GAME_RESULT_TYPE::OTHER_WIN_FOURCARD);
    // type refers to the stored value, so this clears it for the race. A player who stops keeps it
    // for the scoring.
    type = FOURCARD_TYPE::NONE;
    m_house.SetStep(STEP::RACE);
}

} // namespace Gostop
