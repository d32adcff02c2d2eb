/*
 * Open fills the sheet from the game's result and hands over to ResultPopup, which makes the task
 * and shows the sheet; showing it runs InitActive, which sets the badges. The buttons complete the
 * task with the player's choice. Subclasses supply the titles, the sign, the offer and the badges.
 */
#include "results/popups/ResultPopup_Base.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "framework/util/MoneyString.h"
#include "host/Text.h"
#include "results/ResultLayer.h"
#include "results/popups/ResultTexts.h"

#include <QFontMetricsF>

using Vosk::Utill::MoneyString;

namespace {

constexpr std::int64_t kEveryFigure = 1'234'567'890;

// Breaks the lines between items at the label's largest size, down to its smallest, at which they all fit within its
// box. The label shrinks to fit what is left over, rather than break an item itself.
std::string BrokenToFit(const QQuickItem& label, const std::vector<std::vector<std::string>>& items) {
    QFont font = label.property("font").value<QFont>();
    const int smallest = label.property("minimumPixelSize").toInt();
    const double lineHeight = label.property("lineHeight").toDouble();
    std::string text;
    // Qt gives a pixel size of -1 for a font sized in points, so the label's font must be set in
    // pixels: otherwise the loop is not entered and the text is empty.
    for (int size = font.pixelSize(); size >= smallest; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        text = ResultTexts::BreakBetweenItems(items, [&](std::string_view line) {
            return metrics.horizontalAdvance(Host::ToQString(line)) <= label.width();
        });
        // Three lines of height 30 at a line height of 1 need 90, so in a box 80 high the next
        // smaller size is tried. If even the smallest does not fit, its text is used.
        const auto lines = static_cast<double>(std::ranges::count(text, '\n') + 1);
        if (lines * metrics.height() * lineHeight <= label.height())
            break;
    }
    return text;
}

} // namespace

Host::Task<ResultPopup_Return> ResultPopup_Base::Open() {
    SetPoint();
    ResultLayer::Instance()->SetTipPoint();
    const GameResult& result = GameData::Result();
    m_title.SetText(GetTitle());
    m_moneyPerpoint.SetText("점 " +
                            MoneyString::getDivMoneyString(GameData::BotLevelData().GetBotLevel().Mpp, 1, false));
    m_modifyMoney->SetText(
        ResultTexts::PlusMoney(std::string(modifySign()) + MoneyString::getDivMoneyString(result.deltaMoney)));
    m_scoreSimple.SetText(ResultTexts::SimpleScore(result.winnerScore));
    m_scoreDetail.SetText(BrokenToFit(*m_scoreDetail, ResultTexts::DetailItems(result)));
    // The sheet is reused, so a detail view left open by an earlier result is switched back here.
    ShowScore(true);
    return ResultPopup::Open();
}

void ResultPopup_Base::Foresee() {
    SetPoint();
    m_title.SetText(PlainTitle());
    m_modifyMoney->SetText(
        ResultTexts::PlusMoney(std::string(modifySign()) + MoneyString::getDivMoneyString(kEveryFigure)));
}

void ResultPopup_Base::ShowScore(bool simple) {
    // The two buttons are not seen together: the one shown leads to the other view.
    m_showSimpleScore = simple;
    m_moneyPerpoint->setVisible(simple);
    m_modifyMoney->setVisible(simple);
    m_btnScoreDetail->setVisible(simple);
    m_scoreDetail->setVisible(!simple);
    m_btnScoreSimple->setVisible(!simple);
}

void ResultPopup_Base::OnMoney() {
    // Too few points opens a notice and leaves the task pending, so the player can still choose
    // otherwise.
    if (CanPay())
        SetResult(ResultPopup_Return::UsePoint);
    else
        InGamePopupList::Instance()->OpenPointLowPopup([](auto...) { return true; });
}

void ResultPopup_Base::PlayRewardedVideo(const std::string& unit, const std::string& location,
                                         const std::optional<std::string>& how) {
    ResultPopup::PlayRewardedVideo(unit, location, how, [this] { SetResult(ResultPopup_Return::ViewAD); });
}

std::string ResultPopup_Base::CostText(bool red, std::int64_t cost) {
    return fmt::format("<color={0}>{1}</color>", red ? "#FF0303" : "#FFDF03", cost);
}

const RecordUserInfo& ResultPopup_Base::Snapshot() {
    // Badges are worked out from this record while the popup opens, so the layer must hold it
    // before then.
    return ResultLayer::Instance()->SnapshotRecord.value();
}
