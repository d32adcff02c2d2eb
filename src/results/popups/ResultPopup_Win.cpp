/*
 * Builds the popup from the game's result and the record snapshot: one of five multiplier buttons,
 * and up to three badges. SetBadge empties m_on, ChooseBadges fills it in display order and
 * LayOutBadges puts its entries into the places of the badge holder. That holder comes through
 * RuntimeLoadWinEvent, and without it no badge is placed. The animation callback reads m_on as
 * well, so the list has to match what is on screen.
 */
#include "results/popups/ResultPopup_Win.h"

#include "Game/Data/GameData.h"
#include "framework/environment/ZPH_Environment.h"
#include "host/scene/Transform.h"
#include "results/popups/ResultTexts.h"

REGISTER_COMPONENT(ResultPopup_Win);

namespace {

constexpr float kMoneyDelay = 0.5F;

// Of which span of time the score is the best; empty for neither.
std::string_view BestScoreSpan(int score, const RecordUserInfo& record) {
    // Below 50 points no span is named, even if the score beats both bests. From there a tie is
    // enough: with a lifetime best of 120 and a best of 90 today, 120 gives the first word, 100
    // the second and 60 the empty string.
    if (score < ResultTexts::kRecordScore)
        return {};
    return score >= record.TotalWinScore ? "역대" : score >= RecordUserInfo::TodayBestScore() ? "오늘" : "";
}

} // namespace

void ResultPopup_Win::OnCreate() {
    // The count is read when the animation calls, not here, so it is that of the latest SetBadge.
    m_resultPopupAnimation->action = [this] {
        Debug::LogVerb("[ResultPopup_Win] : Animation Count : {0}", m_on.size());
        if (m_resultPopupBadge)
            m_resultPopupBadge->SetAnimation(static_cast<int>(m_on.size()));
    };
}

void ResultPopup_Win::RuntimeLoadWinEvent(QQuickItem* instance) {
    Debug::LogVerb("{0} : {1}", m_isBigWin ? "ResultPopup_BigWin" : "ResultPopup_Win",
                   instance->objectName().toStdString());
    m_resultPopupBadge = Host::Find<ResultPopupBadge>(instance);
}

Host::Task<ResultPopup_Return> ResultPopup_Win::Open() {
    const bool hasAds = !ZPH_Environment::isBirch();
    // Visits every variant and not just the chosen one, so that one left active before is switched
    // off.
    for (ResultPopupMultipleButton* variant : {m_multipleButtonNoraml, m_multipleButtonOtherAllIn, m_multipleButtonMax,
                                               m_multipleButtonContinue0, m_multipleButtonContinue1}) {
        variant->SetActive(variant == GetMultipleButton());
        variant->SetActiveAd(hasAds);
    }
    m_multipleExceededText->setVisible(hasAds);
    return ResultPopup_Base::Open();
}

void ResultPopup_Win::InitActive() {
    ResultPopup_Base::InitActive();
    m_moneyAnim->OnPlay(kMoneyDelay);
}

// The order of the tests is the priority: an all-in comes before a continued multiplier, and
// continue 1 before continue 0. Open and SetPoint both ask here, so that the button shown is also
// the one filled in.
ResultPopupMultipleButton* ResultPopup_Win::GetMultipleButton() const {
    const GameServiceData& service = GameData::ServiceData();
    if (GameData::Result().isAllin)
        return m_multipleButtonOtherAllIn;
    if (service.CheckContinueMultipleGame(1))
        return m_multipleButtonContinue1;
    if (service.CheckContinueMultipleGame(0))
        return m_multipleButtonContinue0;
    return service.CheckNextGameMultipleGame() ? m_multipleButtonNoraml : m_multipleButtonMax;
}

void ResultPopup_Win::SetPoint() {
    const int step = GameData::RoomData().NextGameCount;
    // Steps past the last picture share it: with a maximum of 5, step 7 takes index 4. If the list
    // is shorter than that, value() gives an empty string instead of failing.
    const QString picture = m_multipleSprite.value(std::min(step, GameServiceData::NextGameMultipleMax - 1));
    const Host::Sprite sprite = Host::Sprite::Load(picture.toStdString());
    if (!sprite)
        Debug::LogError("Sprite Not Exist - index[{0}]", step);
    const GameServiceData& service = GameData::ServiceData();
    ResultPopupMultipleButton* variant = GetMultipleButton();
    variant->UpdateSprite(sprite);
    variant->UpdateNextGameMulCost(!CanPay(), service.GetMultiplePoint());
    variant->UpdateFreeText(service.MaxMultipleFreeCount, GameData::UserInfo().multipleFreeCount);
}

bool ResultPopup_Win::CanPay() const {
    return ResultChoice::CanPayForMultiplier();
}

void ResultPopup_Win::OnVideo() {
    PlayRewardedVideo("rv_win", "win_2x", std::to_string(GameData::RoomData().NextGameCount));
}

std::string_view ResultPopup_Win::GetTitle() const {
    return ResultTexts::WinTitle(GameData::Result(), Snapshot());
}

std::string_view ResultPopup_Win::PlainTitle() const {
    return ResultTexts::WinTitle({}, {});
}

int ResultPopup_Win::SetBadge() {
    // Hides the badges of the previous call and empties the list in one go, since a badge not
    // earned this time would otherwise stay visible.
    for (QQuickItem* badge : std::exchange(m_on, {}))
        badge->setVisible(false);
    ChooseBadges();
    LayOutBadges();
    return static_cast<int>(m_on.size());
}

void ResultPopup_Win::ChooseBadges() {
    const int score = GameData::Result().winnerScore.TotalScore;
    if (const std::string_view span = BestScoreSpan(score, Snapshot()); !span.empty()) {
        m_badgeBestScore->SetText(fmt::format("<size=90%>{0}</size>\n<#fff600>최고점수!</color>", span));
        m_on.append(m_badgeBestScore);
    }
    if (score >= ResultTexts::kBigScore) {
        m_badgeSuperWin->SetText(score >= ResultTexts::kHugeScore ? "초대박승!" : "대박승!");
        m_on.append(m_badgeSuperWin);
    }
    // With two badges in the list the streak goes in at 0, which gives streak, best score, big
    // win. With one or none it goes to the end.
    if (const int streak = Snapshot().WinningStreak; streak >= kBadgeStreak) {
        m_badgeWinningStreak->SetNumber(streak);
        // Of three badges, the best score takes the middle.
        m_on.insert(m_on.size() >= 2 ? 0 : m_on.size(), m_badgeWinningStreak);
    }
}

void ResultPopup_Win::LayOutBadges() {
    const int count = static_cast<int>(m_on.size());
    // If there is no holder or no layout, the badges are not made visible here, but SetBadge still
    // returns their count.
    const auto places = m_resultPopupBadge ? m_resultPopupBadge->ShowLayout(count) : std::nullopt;
    if (!places)
        return Debug::LogError("something wrong");
    // The best score is shifted by -4 in x when it is one of 1 or 3 badges, by 0 when it is one of
    // 2, and by 2 in y in each case.
    const Host::Vector3 bestScoreNudge(count % 2 == 1 ? -4 : 0, 2, 0);
    for (int i = 0; i < count; ++i) {
        // The parent is set first, because the local position is relative to it.
        m_on[i]->setParentItem((*places)[i]);
        Host::SetLocalPosition(m_on[i], m_on[i] == m_badgeBestScore ? bestScoreNudge : Host::Vector3());
        m_on[i]->setVisible(true);
    }
}
