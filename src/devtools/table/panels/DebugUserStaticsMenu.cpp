/*
 * Turns the player's counters into finished text lines, one per statistic, and puts the panel on
 * screen. Nothing here listens for changes: Open() alone rebuilds the lines, so calling it again
 * is what refreshes the figures.
 */
#include "devtools/table/panels/DebugUserStaticsMenu.h"

#include "Game/Data/GameData.h"

#include <QLocale>

REGISTER_COMPONENT(DebugUserStaticsMenu);

void DebugUserStaticsMenu::Open() {
    UpdateUserStatics();
    setVisible(true);
}

void DebugUserStaticsMenu::UpdateUserStatics() {
    const RemoteUserInfo& user = GameData::UserInfo();
    const RecordUserInfo& record = user.recordUserInfo;
    // The assignment replaces the whole list, so repeated openings do not pile up lines. The money
    // is formatted with the English locale, whatever the machine's own is.
    m_lines = {
        QString("TotalPlayCount :%1").arg(user.playCount),
        QString(" Money : %1 ").arg(QLocale(QLocale::English).toString(user.Money())),
        QString("Total Win :%1").arg(record.TotalWin()),
        QString("WiningStreak :%1").arg(record.TotalWinningStreak),
        QString("Total Lose :%1").arg(record.TotalLose()),
        QString("Total Win Score :%1").arg(record.TotalWinScore),
        QString("Today Win :%1").arg(record.TodayWin),
        QString("Today BestScore :%1").arg(RecordUserInfo::TodayBestScore()),
        QString("Today DeltaMoney :%1").arg(record.TodayDeltaMoney),
    };
}
