// The player's statistics as they stand when the dialog opens: all games, today's, and the tallies of special wins.
#pragma once

#include "framework/popup/SimpleBasePopup.h"

class RecordUserInfo;

class MyRecordPopup : public SimpleBasePopup {
    Q_OBJECT
    LABEL(totalPlayCount)
    LABEL(totalWinLose)
    LABEL(totalWinLoseRate)
    LABEL(todayWinLose)
    LABEL(todayWinLoseRate)
    LABEL(todayDeltaMoney)

    LABEL(jjock)
    LABEL(ddadak)
    LABEL(bbuck)
    LABEL(kwang5)
    LABEL(godori)
    LABEL(hongdan)
    LABEL(chungdan)
    LABEL(chodan)
    LABEL(kwangScore)
    LABEL(stealPee)

private:
    void OnCreate() override;
    void ShowGames(const RecordUserInfo& record);
    void ShowTallies(const RecordUserInfo& record);
};
