// What the win and lose popups share: the title, the money that moved and the winner's score in two views.
// They only collect the player's choice; the result layer applies it.
#pragma once

#include "results/ResultChoice.h"
#include "results/badges/ResultPopupBadge.h"
#include "results/effects/TMPro_ResultMoney_Offset.h"
#include "results/popups/ResultPopup.h"
#include "results/popups/ResultPopupAnimation.h"

class RecordUserInfo;

class ResultPopup_Base : public ResultPopup<ResultPopup_Return> {
    Q_OBJECT
    LABEL(title)
    LABEL(moneyPerpoint)
    BINDING(TMPro_ResultMoney_Offset*, modifyMoney)
    LABEL(scoreSimple)
    LABEL(scoreDetail)
    BINDING(QQuickItem*, btnScoreSimple)
    BINDING(QQuickItem*, btnScoreDetail)

public:
    Host::Task<ResultPopup_Return> Open() override;
    // Shows the offer's price, in red if the player cannot pay it.
    virtual void SetPoint() = 0;
    // Writes on the hidden sheet what a plain result shows, the likeliest for the first one: its title, its offer and
    // an amount with every figure, so that the sheet drawn ahead holds the letters that the first result needs.
    // Opening the popup writes those of its own result.
    void Foresee();

    Q_INVOKABLE void OnNext() { SetResult(ResultPopup_Return::None); }
    Q_INVOKABLE void OnMoney();
    Q_INVOKABLE virtual void OnVideo() = 0;
    Q_INVOKABLE void OnScoreViewToggle() { ShowScore(!m_showSimpleScore); }

    static std::string CostText(bool red, std::int64_t cost);

protected:
    BINDING(ResultPopupAnimation*, resultPopupAnimation)

    // The shortest run of wins or losses that earns a badge.
    static constexpr int kBadgeStreak = 3;

    virtual std::string_view modifySign() const = 0;
    virtual std::string_view GetTitle() const = 0;
    virtual std::string_view PlainTitle() const = 0;
    // Gives the number of badges shown.
    virtual int SetBadge() = 0;
    virtual bool CanPay() const = 0;

    void InitActive() override { SetBadge(); }
    void PlayRewardedVideo(const std::string& unit, const std::string& location,
                           const std::optional<std::string>& how = {});
    static const RecordUserInfo& Snapshot();

private:
    void ShowScore(bool simple);

    bool m_showSimpleScore = true;
};
