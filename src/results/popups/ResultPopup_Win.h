// The popup of a won game. It offers to multiply the next game's stake, for points, a free use or an ad.
#pragma once

#include "results/badges/ResultBadges.h"
#include "results/effects/TMPro_ResultMoney_Anim.h"
#include "results/popups/ResultPopupMultipleButton.h"
#include "results/popups/ResultPopup_Base.h"

class ResultPopup_Win : public ResultPopup_Base {
    Q_OBJECT
    BINDING(TMPro_ResultMoney_Anim*, moneyAnim)
    // The pictures of the multiplier's steps.
    BINDING(QStringList, multipleSprite)
    BINDING(ResultBadge_Text*, badgeBestScore)
    BINDING(ResultBadge_Text*, badgeSuperWin)
    BINDING(ResultBadge_WinningStreak*, badgeWinningStreak)
    BINDING(ResultPopupMultipleButton*, multipleButtonNoraml)
    BINDING(ResultPopupMultipleButton*, multipleButtonOtherAllIn)
    BINDING(ResultPopupMultipleButton*, multipleButtonMax)
    BINDING(ResultPopupMultipleButton*, multipleButtonContinue0)
    BINDING(ResultPopupMultipleButton*, multipleButtonContinue1)
    BINDING(QQuickItem*, multipleExceededText)
    // For an all-in win of many points, which differs only in its look.
    SETTING(bool, isBigWin, false)

public:
    Host::Task<ResultPopup_Return> Open() override;
    void SetPoint() override;
    void OnVideo() override;

    // Takes the holder of the badges from the run-time loader.
    Q_INVOKABLE void RuntimeLoadWinEvent(QQuickItem* instance);

private:
    void OnCreate() override;
    void InitActive() override;

    std::string_view modifySign() const override { return "+"; }
    std::string_view GetTitle() const override;
    std::string_view PlainTitle() const override;
    bool CanPay() const override;
    ResultPopupMultipleButton* GetMultipleButton() const;

    int SetBadge() override;
    void ChooseBadges();
    void LayOutBadges();

    QPointer<ResultPopupBadge> m_resultPopupBadge;
    QList<QQuickItem*> m_on; // The badges shown, from left to right.
};
