// The table's result screen: it shows how a game ended, applies what the player chooses and lets the next game begin.
#pragma once

#include "Game/Data/player/RecordUserInfo.h"
#include "Game/InGame/InGameLayer.h"
#include "online/RecordResult.h"

#include <optional>

class ResultLayer : public InGameLayer<ResultLayer> {
    Q_OBJECT

public:
    // Copies the statistics between UpdateTodayRecord and UpdateTotalRecord, for the titles and badges.
    void SnapshotForUI();
    // The commit of the game's result, which the player's choice has to wait for.
    void SetPendingCommit(Host::Task<RecordResult> commit) { m_pendingCommit = std::move(commit); }
    // Shows the result and, once the player has chosen, answers the engine.
    Host::Task<> OpenResultPopup();
    // Brings the prices' colours up to date after points were granted elsewhere.
    void ResultPopupChangePoint();

    // These three fail with InGameLayerClearException when the layer is cleared meanwhile.
    Host::Task<> LevelUpEffect();
    // True when the player watched an ad for it.
    Host::Task<bool> OpenRevivePopup();
    Host::Task<bool> OpenReviveSuccessPopup();

    void Clear() override;

    // Set by the developer tools for a made-up result: nothing is committed and the engine gets no answer.
    bool isTest = false;
    std::optional<RecordUserInfo> SnapshotRecord;

private:
    std::optional<Host::Task<RecordResult>> m_pendingCommit;
};
