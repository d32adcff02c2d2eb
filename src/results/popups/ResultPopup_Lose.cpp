/*
 * Fills in the loser's side of the sheet: the title, the price of voiding the game and up to three
 * badges. InitActive runs on each opening, once the texts are written; it starts or resets the
 * flourish and then passes the number of badges to their animation. The badges draw on the game's
 * result and on the layer's snapshot of the player's record.
 */
#include "results/popups/ResultPopup_Lose.h"

#include "Game/Data/GameData.h"
#include "framework/environment/ZPH_Environment.h"
#include "results/popups/ResultTexts.h"

REGISTER_COMPONENT(ResultPopup_Lose);

namespace {

// Of which span of time the loss is the worst; empty for neither.
std::string_view WorstLossSpan(const GameResult& result, const RecordUserInfo& record) {
    // However large the sum, a loss below this score earns no worst-loss badge.
    if (result.winnerScore.TotalScore < ResultTexts::kRecordScore)
        return {};
    const std::int64_t loss = std::abs(result.deltaMoney);
    Debug::LogVerb("[ResultPopup_Lose] : 최고 손실 머니 money : {0}\n TotalLoseMoney : {1} TodayBestLost : {2}", loss,
                   record.TotalLoseMoney, RecordUserInfo::TodayBestLost());
    // The wider span is tested first, and a tie counts. With 800 as the overall record and 400 as
    // today's, a loss of 800 gives "역대", 500 gives "오늘" and 300 gives nothing.
    return loss >= record.TotalLoseMoney ? "역대" : loss >= RecordUserInfo::TodayBestLost() ? "오늘" : "";
}

} // namespace

Host::Task<ResultPopup_Return> ResultPopup_Lose::Open() {
    m_buttonAd->setVisible(!ZPH_Environment::isBirch());
    return ResultPopup_Base::Open();
}

void ResultPopup_Lose::InitActive() {
    // The popup is reused, so a result without the multiplier has to undo the trigger of an
    // earlier one.
    if (GameData::Result().winnerScore.GoBakMulti > 1)
        m_resultPopupAnimation->SetTrigger("Gobak");
    else
        m_resultPopupAnimation->ResetTrigger("Gobak");
    m_resultPopupBadge->SetAnimation(SetBadge());
}

void ResultPopup_Lose::SetPoint() {
    m_cancelGameCost.SetText(CostText(!CanPay(), GameData::ServiceData().CancelGamePoint));
}

bool ResultPopup_Lose::CanPay() const {
    return ResultChoice::CanPayForVoid();
}

std::string_view ResultPopup_Lose::GetTitle() const {
    return ResultTexts::LoseTitle(GameData::Result());
}

std::string_view ResultPopup_Lose::PlainTitle() const {
    return ResultTexts::LoseTitle({});
}

int ResultPopup_Lose::SetBadge() {
    // The loop below only switches badges on, so those left from an earlier loss depend on this
    // call to go.
    m_resultPopupBadge->SetBadgeInit();
    QList<QQuickItem*> on;
    if (const int score = GameData::Result().winnerScore.TotalScore; score >= ResultTexts::kBigScore) {
        m_badgeSuperLose->SetText(fmt::format("{0}\n<#d19ac3><size=150%>패</color></size>",
                                              score >= ResultTexts::kHugeScore ? "초대박" : "대박"));
        on.append(m_badgeSuperLose);
    }
    if (const std::string_view span = WorstLossSpan(GameData::Result(), Snapshot()); !span.empty()) {
        m_badgeBestLose->SetText(fmt::format("{0}\n<#9ca6c0>최고손실</color>", span));
        on.append(m_badgeBestLose);
    }
    // A streak of 2 shows nothing; a streak of 3 shows the badge with that number.
    if (const int streak = Snapshot().LosingStreak; streak >= kBadgeStreak) {
        m_badgeLosingStreak->SetNumber(streak);
        on.append(m_badgeLosingStreak);
    }
    for (QQuickItem* badge : on)
        badge->setVisible(true);
    return static_cast<int>(on.size());
}
