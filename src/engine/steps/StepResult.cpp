/*
 * Settles a finished game on entry, then waits for one answer about the next. The winner is worked
 * out first, the score follows from the kind of win, and the payment is kept in m_winnings. Handle
 * can therefore still take the money back before it starts the new game.
 */
#include "engine/steps/StepResult.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/Saturating.h"
#include "engine/rules/CardLogicGukjin.h"
#include "engine/rules/CardLogicScore.h"

namespace Gostop {

void StepResult::OnEnter() {
    if (HouseData::GameResultType == GAME_RESULT_TYPE::NONE) {
        LogicLog::LogCrit("StepResult. OnEnter GameResultType is NONE.");
        HouseData::GameResultType = GAME_RESULT_TYPE::DRAW;
    }
    m_winner = WinnerOf(HouseData::GameResultType);
    if (m_winner == USER_PHASE::NONE)
        HouseData::SetDrawGameCount(HouseData::DrawGameCount() + 1);
    // Done before CalcFinalScore, so that the score counts the move. The card is the loser's,
    // which is why the notice names the winner's opponent.
    if (CardLogicGukjin::IsAutoGukjinMove(m_winner)) {
        CardLogicGukjin::GukjinMove();
        m_house.NtfCardGukjinMove(OpponentOf(m_winner));
    }
    CalcFinalScore();
    m_house.NtfUpdateScore();
    m_house.NtfRoomInfo();

    m_winnings = House::CalcDeltaMoney(m_winner);
    m_house.UpdateMoney(m_winnings.Money, m_winner);
    m_house.NtfGameResult(m_winnings);
    m_house.AskGameResult();
}

void StepResult::CalcFinalScore() const {
    using enum GAME_RESULT_TYPE;
    switch (HouseData::GameResultType) {
    case MY_WIN:
    case OTHER_WIN: return CardLogicScore::CalcScore();
    case MY_WIN_FOURCARD:
    case OTHER_WIN_FOURCARD: return CardLogicScore::CalcScoreByFourCard(HouseData::RaceData.FourCardType);
    case MY_WIN_THREE_BBUCK:
    case OTHER_WIN_THREE_BBUCK: return CardLogicScore::CalcScoreByThreeBbuck(m_winner);
    // A draw is not scored again and keeps the last calculated score.
    default: return;
    }
}

void StepResult::Handle(LOGIC_MSG, const JsonDictionary& json) {
    // After a draw the answer's result is not read, and the counters stay as they are.
    if (m_winner != USER_PHASE::NONE)
        ApplyNextGameOption(json.GetString("result"));
    // Follows the option, which may have cleared m_winnings.
    m_house.NtfNewGame(m_winnings.Money);
    m_house.NewGame();
}

void StepResult::ApplyNextGameOption(std::string_view option) {
    if (option == "next_game_multi") {
        HouseData::SetNextGameCount(HouseData::NextGameCount() + 1);
    } else if (option == "next_game_multi_continue") {
        HouseData::SetContinueNextGameCount(HouseData::ContinueNextGameCount() + 1);
    } else if (option == "next_game_none") {
        // The game is void, and its money goes back.
        m_house.UpdateMoney(SaturatingSub(std::int64_t{0}, m_winnings.Money), m_winner);
        // Cleared so that NtfNewGame does not report money that has gone back.
        m_winnings = {};
    } else {
        // Any other answer ends the series and resets all three counters.
        HouseData::SetNextGameCount(0);
        HouseData::SetContinueNextGameCount(0);
        HouseData::SetDrawGameCount(0);
    }
}

} // namespace Gostop
