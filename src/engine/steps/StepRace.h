// Runs the turns. Between two messages it awaits exactly one thing from the player on turn, and refuses all else.
#pragma once

#include "engine/steps/StepBase.h"
#include "engine/steps/Turn.h"

namespace Gostop {

class StepRace final : public StepBase {
public:
    using StepBase::StepBase;

    STEP Step() const override { return STEP::RACE; }
    void OnEnter() override;

private:
    void Handle(LOGIC_MSG msg, const JsonDictionary& json) override;
    void Refuse(LOGIC_MSG msg, std::string_view reason) override;
    bool IsAwaited(LOGIC_MSG msg, USER_PHASE sender);

    // From the selection to the turn's response.
    void OnCardSelect(const JsonDictionary& json);
    void OnCardShake(bool isShake);
    void OnCardChoice(const JsonDictionary& json);
    void ProcessDealReverseCard(LOGIC_MSG response);
    void ProcessEatSubCardAndResSelect(LOGIC_MSG response);
    void ResCardSelectFail(std::string_view error);

    // The end of the turn.
    void AfterEatSubCard();
    bool CheckSeriesBbuck();
    void UpdateMission();
    void AnsGukjinMove(bool isMove);
    void GostopOrPhaseEnd();
    void AnsGoStop(bool isGo);
    void CheckPhaseEnd(bool isGo);
    void UpdateScore();
    bool IsBonusTurn() const { return m_turn->DealCardResult() == CARD_SELECT_RESULT::CARD_BONUS; }

    LOGIC_MSG m_awaited = LOGIC_MSG::REQ_CARD_SELECT;
    std::optional<Turn> m_turn; // since the first selection
};

} // namespace Gostop
