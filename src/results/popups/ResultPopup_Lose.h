// The popup of a lost game. It offers to void the game, for points or an ad.
#pragma once

#include "results/badges/ResultBadges.h"
#include "results/popups/ResultPopup_Base.h"

class ResultPopup_Lose : public ResultPopup_Base {
    Q_OBJECT
    LABEL(cancelGameCost)
    BINDING(ResultPopupBadge*, resultPopupBadge)
    BINDING(ResultBadge_Text*, badgeBestLose)
    BINDING(ResultBadge_Text*, badgeSuperLose)
    BINDING(ResultBadge_LosingStreak*, badgeLosingStreak)
    BINDING(QQuickItem*, buttonAd)

public:
    Host::Task<ResultPopup_Return> Open() override;
    void SetPoint() override;
    void OnVideo() override { PlayRewardedVideo("rv_lose", "lose_invalid"); }

private:
    void InitActive() override;

    std::string_view modifySign() const override { return "-"; }
    std::string_view GetTitle() const override;
    std::string_view PlainTitle() const override;
    bool CanPay() const override;
    int SetBadge() override;
};
