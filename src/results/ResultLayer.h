// The table's result screen: it shows how a game ended, applies what the player chooses and lets the next game begin.
// Before that game it also plays the level-up and the revive.
#pragma once

#include "Game/Data/player/RecordUserInfo.h"
#include "Game/InGame/InGameLayer.h"
#include "host/ui/Picture.h"
#include "online/RecordResult.h"
#include "results/ResultPopupBG.h"
#include "results/effects/ResultEffect.h"
#include "results/popups/ResultPopup_Draw.h"
#include "results/popups/ResultPopup_Lose.h"
#include "results/popups/ResultPopup_Revive.h"
#include "results/popups/ResultPopup_Timed.h"
#include "results/popups/ResultPopup_Win.h"

#include <QPointer>

#include <optional>
#include <vector>

class ResultLayer : public InGameLayer<ResultLayer>, public ILayerBG {
    Q_OBJECT
    // The parent of everything below. What precedes `popupBegin` lies under the dim, the popups lie between the two
    // markers, and what follows `popupEnd` never calls for the dim.
    BINDING(QQuickItem*, alphaGroup)
    BINDING(QQuickItem*, popupBegin)
    BINDING(QQuickItem*, popupEnd)
    BINDING(ResultPopupBG*, popupBG)

    BINDING(ResultPopup_Win*, resultPopupWin)
    BINDING(ResultPopup_Win*, resultPopupBigWin)
    BINDING(ResultPopup_Lose*, resultPopupLose)
    BINDING(ResultPopup_Draw*, resultPopupDraw)
    BINDING(ResultPopup_Revive*, resultPopupRevive)
    BINDING(ResultPopup_LevelUp*, resultPopupLevelUp)
    BINDING(ResultPopup_ReviveSuccess*, resultPopupReviveSuccess)

    BINDING(QQuickItem*, commonWinEffect)
    BINDING_LIST(QQuickItem, bigWinEffects)
    // For a loss after the opponent's third go, and for one to a high score.
    BINDING(QQuickItem*, bigLoseBackgroundEffect_1)
    BINDING(QQuickItem*, bigLoseBackgroundEffect_2)
    BINDING(QQuickItem*, allInMine)
    BINDING(QQuickItem*, allInOther)
    BINDING(QQuickItem*, buttonExit)
    BINDING(QQuickItem*, buttonShare)
    BINDING(QQuickItem*, winToolTip)
    BINDING(QQuickItem*, loseToolTip)
    BINDING(ResultEffect*, effectLevelUp)
    BINDING(ResultEffect*, effectEnemyNameChange)

public:
    enum class GameResult { Unkown, Draw, Win, Lose };

    // Copies the statistics between UpdateTodayRecord and UpdateTotalRecord, for the titles and badges.
    void SnapshotForUI();
    // The seven sheets: win, big win, loss, draw, revive, level-up and revived.
    std::array<ResultPanel*, 7> Popups() const;
    // The commit of the game's result, which the player's choice has to wait for.
    void SetPendingCommit(Host::Task<RecordResult> commit) { m_pendingCommit = std::move(commit); }
    // Shows the result and, once the player has chosen, answers the engine.
    Host::Task<> OpenResultPopup();
    // Brings the prices' colours up to date after points were granted elsewhere.
    void ResultPopupChangePoint();
    // Explains the popup's offer, once a day.
    void SetTipPoint();

    // These three fail with InGameLayerClearException when the layer is cleared meanwhile.
    Host::Task<> LevelUpEffect();
    // True when the player watched an ad for it.
    Host::Task<bool> OpenRevivePopup();
    Host::Task<bool> OpenReviveSuccessPopup();

    // Ends every flow at whatever it waits for, and hides the screen. A commit under way still finishes.
    void Clear() override;

    Q_INVOKABLE void OnExit();
    Q_INVOKABLE void OnShare();

    int Depth() const override;
    PopupBG* GetPopupBG() const override { return m_popupBG; }
    bool SetBackground(bool enable) override;
    bool CheckActiveLayerBG() const override;
    // Lays the dim under the topmost popup. True when it shows.
    bool ResetBackground();
    // Fades the whole layer out or in.
    void HideView(bool hide);

    // Set by the developer tools for a made-up result: nothing is committed and the engine gets no answer.
    bool isTest = false;
    std::optional<RecordUserInfo> SnapshotRecord;

private:
    void OnStart() override;
    void OnDestroy() override;

    bool IsTestMode() const;
    Host::Task<> ShowAllIn();
    Host::Task<> ShowAfterFrames(Host::TaskScope&, QList<QQuickItem*> ornaments, int frames);
    Host::Task<ResultPopup_Return> AskPlayer();
    void ShowEffects(const QList<QQuickItem*>& effects);
    static bool IsBigWin();
    // The popup that the result opens.
    QQuickItem* ComingPopup() const;
    Host::Task<ResultPopup_Return> ShowWin();
    Host::Task<ResultPopup_Return> ShowLoss();
    Host::Task<ResultPopup_Return> ShowDraw();
    Host::Task<> ConfirmResultPopup(ResultPopup_Return choice);
    std::string_view Apply(ResultPopup_Return choice) const;
    Host::Task<bool> GameStands(Host::Task<RecordResult> commit);
    Host::Task<bool> CommitChoice();
    Host::Task<bool> PlayAD(std::string trackLocation);
    Host::Task<> Answer(std::string_view answer);
    void ClearResultPopup();
    void LeaveScreen();
    // Draws the next few pictures of the screens that end a game in a moment, if the table still waits for the player
    // then.
    void PrepareWhileIdle();

    // In ResultLayerLevelUp.cpp.
    Host::Task<> PlayLevelUp();
    Host::Task<> PlayLevelUpEffect();
    Host::Task<> PlayEnemyNameChangeEffect();

    // In ResultLayerBackground.cpp.
    bool IgnoreBackground(const QQuickItem* item) const;
    QQuickItem* ItemToDimUnder() const;

    // In ResultLayerShare.cpp.
    Host::Task<> SharingScreenshot(Host::TaskScope&);
    Host::Task<> SharingImage(std::string path, QByteArray png);

    GameResult m_currentGameResult = GameResult::Unkown;
    Host::Task<RecordResult> m_pendingCommit = Host::Ready(RecordResult{});
    Host::TaskScope m_capture;
    Host::TaskScope m_ornamentsToCome;
    std::vector<QPointer<Host::Picture>> m_unprepared;
    bool m_isPreparingDue = false;
    bool m_isCollectingDue = false;
};
