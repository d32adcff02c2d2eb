/*
 * Formats the stored record into labels in one pass on creation. The number of games played is not
 * read from the record but summed from wins and losses, so it agrees with the rate beside it.
 */
#include "Game/Settings/player/MyRecordPopup.h"

#include "Game/Data/GameData.h"
#include "framework/util/MoneyString.h"

using Vosk::Utill::MoneyString;

REGISTER_COMPONENT(MyRecordPopup);

namespace {

std::string Count(std::int64_t number) {
    return MoneyString::getNumberSeparator(number);
}

// Draws count for nothing.
std::string Rate(std::int64_t wins, std::int64_t losses) {
    // With no games the rate is 0, where dividing 0 by 0 in float would give NaN. One win and two
    // losses give 33.333, rounded to 33.33 and shown as "33.33%".
    const float percent = wins + losses == 0 ? 0 : float(wins) / float(wins + losses) * 100;
    return fmt::format("{:.2f}%", std::round(percent * 100) / 100);
}

} // namespace

void MyRecordPopup::OnCreate() {
    SimpleBasePopup::OnCreate();
    ShowGames(GameData::UserInfo().recordUserInfo);
    ShowTallies(GameData::UserInfo().recordUserInfo);
}

void MyRecordPopup::ShowGames(const RecordUserInfo& record) {
    const std::int64_t wins = record.TotalWin();
    const std::int64_t losses = record.TotalLose();
    m_totalPlayCount.SetText(fmt::format("총 {}전", Count(wins + losses)));
    m_totalWinLose.SetText(fmt::format("{}승 / {}패", Count(wins), Count(losses)));
    m_totalWinLoseRate.SetText(Rate(wins, losses));

    // The first operand is widened so that the addition itself runs in 64 bits; widening the
    // finished sum would come too late for an overflow.
    const std::int64_t today = std::int64_t{record.TodayWin} + record.TodayLose;
    m_todayWinLose.SetText(
        fmt::format("{}전 ({}승/{}패)", Count(today), Count(record.TodayWin), Count(record.TodayLose)));
    m_todayWinLoseRate.SetText(Rate(record.TodayWin, record.TodayLose));
    m_todayDeltaMoney.SetText(MoneyString::getDivMoneyString(record.TodayDeltaMoney, 2, false));
}

void MyRecordPopup::ShowTallies(const RecordUserInfo& record) {
    // Each label is paired with its own count, so a further tally needs one more entry here and no
    // change to the loop.
    const std::pair<Host::Label, int> tallies[] = {
        {m_jjock, record.WinJjock},         {m_ddadak, record.WinDdadak}, {m_bbuck, record.WinBbuck},
        {m_kwang5, record.WinKwang5},       {m_godori, record.WinGodori}, {m_hongdan, record.WinHongdan},
        {m_chungdan, record.WinChungdan},   {m_chodan, record.WinChodan}, {m_kwangScore, record.WinKwangScore},
        {m_stealPee, record.TotalPeeSteal},
    };
    for (const auto& [label, count] : tallies)
        label.SetText(Count(count) + "회");
}
