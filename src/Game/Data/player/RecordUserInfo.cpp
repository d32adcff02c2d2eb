/*
 * Counts finished games into the day's and the lifetime statistics, and turns the saved part into
 * JSON and back. UpdateTodayRecord must run before UpdateTotalRecord, which compares the streak it
 * has just moved with the longest one. Both take the outcome from GameData::Result, as
 * UpdateTodayDeltaMoney does later, so it must still describe the same game. Daily bests live in
 * the local store beside their own dates, whereas the day's counters hang on LastUpdateDate.
 */
#include "Game/Data/player/RecordUserInfo.h"

#include "Game/Data/DataSnapshotExtesion.h"
#include "Game/Data/GameData.h"
#include "engine/Saturating.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "framework/util/CommonUtill.h"
#include "host/PerApp.h"

#include <algorithm>
#include <utility>

using namespace Gostop;
using Vosk::Utill::CommonUtill;

namespace {

using DateKey = UserDefault::eKEY_DATE;
using IntKey = UserDefault::eKEY_INT;

constexpr std::size_t kLastScoreCount = 5;

// The streak as it stood before the last result. It is no part of any record, so adopting another one keeps it.
struct WinningStreakBackup {
    int streak = 0;
};

bool IsToday(DateKey key) {
    return UserDefault::CheckToday(key) == 0;
}

// An outdated value stays in the store and merely reads as 0, so a new day needs no reset:
// yesterday's best of 40 gives 0 until today's first write replaces it.
int ReadDaily(DateKey date, IntKey key) {
    return IsToday(date) ? UserDefault::GetInt(key) : 0;
}

void WriteDaily(DateKey date, IntKey key, int value) {
    // Date and value go together: a new value under an old date would still read as 0, and an old
    // value under a new date would pass for today's.
    UserDefault::SetDate(date, CommonUtill::GetToday());
    UserDefault::SetInt(key, value);
    UserDefault::Save();
}

// Counters come from the cloud, so any of them may stand at the limit.
void Add(int& counter, int amount = 1) {
    counter = SaturatingAdd(counter, amount);
}

int OneFewer(int count) {
    // Raising the count to 1 before subtracting keeps the result from going below 0 and cannot
    // overflow: 3 gives 2, while 0 and -5 give 0.
    return std::max(count, 1) - 1;
}

const UserRaceData& MyRace() {
    return GameData::RoomData().RaceData.UserRaceData[USER_PHASE::MY];
}

} // namespace

void RecordUserInfo::SetTotalWin(int count) {
    // The new count is stored before the comparison, so listeners already see it. They are those
    // of the live record, even when the count belongs to a copy.
    if (std::exchange(m_totalWin, count) != count)
        GameData::UserInfo().NotifyChanged();
}

void RecordUserInfo::SetTotalLose(int count) {
    if (std::exchange(m_totalLose, count) != count)
        GameData::UserInfo().NotifyChanged();
}

bool RecordUserInfo::TodayFirstWin() {
    return !IsToday(DateKey::LAST_WIN_DATE);
}

// The first win leaves no trace, so that its own result screen still reads true.
void RecordUserInfo::SetTodayFirstWin(bool isFirst) {
    if (isFirst)
        return;
    UserDefault::SetDate(DateKey::LAST_WIN_DATE, CommonUtill::GetToday());
    UserDefault::Save();
}

int RecordUserInfo::TodayBestScore() {
    return ReadDaily(DateKey::LAST_BEST_SCORE, IntKey::TODAY_BEST_SCORE);
}

void RecordUserInfo::SetTodayBestScore(int score) {
    WriteDaily(DateKey::LAST_BEST_SCORE, IntKey::TODAY_BEST_SCORE, score);
}

int RecordUserInfo::TodayBestLost() {
    return ReadDaily(DateKey::LAST_BEST_LOSE, IntKey::TODAY_BEST_LOSE);
}

void RecordUserInfo::SetTodayBestLost(int money) {
    WriteDaily(DateKey::LAST_BEST_LOSE, IntKey::TODAY_BEST_LOSE, money);
    Debug::LogVerb("[Bug] Save :{0}", money);
}

std::string RecordUserInfo::SkinType() {
    return UserDefault::GetString(UserDefault::eKEY_STRING::SKIN_NAME);
}

void RecordUserInfo::SetSkinType(std::string_view skin) {
    UserDefault::SetString(UserDefault::eKEY_STRING::SKIN_NAME, skin);
    UserDefault::Save();
}

void RecordUserInfo::Clear() {
    // These go through the setters so that listeners hear of them; the assignment below resets the
    // rest in silence, streaks and recent scores included.
    SetTotalWin(0);
    SetTotalLose(0);
    *this = {};
}

bool RecordUserInfo::CheckToday() {
    // LastUpdateDate is left alone, so on a new day each call resets and returns true again until
    // RollOverToToday or UpdateTotalRecord stamps the date.
    if (LastUpdateDate == CommonUtill::GetToday())
        return false;
    TodayWin = 0;
    TodayLose = 0;
    TodayDeltaMoney = 0;
    return true;
}

void RecordUserInfo::RollOverToToday() {
    CheckToday();
    LastUpdateDate = CommonUtill::GetToday();
}

void RecordUserInfo::UpdateTodayRecord() {
    const GameResult& result = GameData::Result();
    RollOverToToday();
    SetTodayBestScore(std::max(TodayBestScore(), MyRace().Score.TotalScore));
    Add(GamePlayCount);
    // Taken before the branches below change the streak, for NextGameNone to restore: a loss after
    // 4 wins stores 4 here and then sets the streak to 0.
    Host::PerApp<WinningStreakBackup>().streak = WinningStreak;
    if (result.IsWin()) {
        // Asked before TodayWin rises. The day's first win passes true and writes nothing; the
        // second passes false, which stamps the date and makes TodayFirstWin false for the rest of
        // the day.
        SetTodayFirstWin(TodayWin == 0);
        Add(TodayWin);
        Add(WinningStreak);
        LosingStreak = 0;
    } else if (result.IsLoss()) {
        // This figure is stored as an int, so a larger loss is cut to the int limit instead of
        // wrapping.
        SetTodayBestLost(std::max(TodayBestLost(), SaturatingCast<int>(result.deltaMoney)));
        Add(TodayLose);
        Add(LosingStreak);
        WinningStreak = 0;
    } else if (result.IsDraw()) {
        WinningStreak = 0;
        LosingStreak = 0;
    }
}

void RecordUserInfo::UpdateTotalRecord() {
    const GameResult& result = GameData::Result();
    HistroyRecordInfo& history = GameData::UserInfo().historyRecordInfo;
    // Making room first holds the list at five: with 10, 20, 30, 40 and 50 in it, a score of 60
    // drops the 10.
    if (LastScore.size() >= kLastScoreCount)
        LastScore.pop_front();
    LastScore.push_back(MyRace().Score.TotalScore);
    const bool hadMission = GameData::RoomData().RaceData.Mission.MissionType != MISSION_TYPE::NOT_SELECTED;
    NonMission = hadMission ? 0 : NonMission + 1;
    Add(TotalPeeSteal, history.MyStealPeeCount);
    if (result.IsWin()) {
        CountWin(history, MyRace().GoCount);
    } else if (result.IsLoss()) {
        SetTotalLose(SaturatingAdd(m_totalLose, 1));
        TotalLoseMoney = std::max(TotalLoseMoney, result.deltaMoney);
    } else if (result.IsDraw()) {
        Add(TotalDraw);
    }
    LastUpdateDate = CommonUtill::GetToday();
}

void RecordUserInfo::CountWin(HistroyRecordInfo& history, int goCount) {
    const GameResult& result = GameData::Result();
    SetTotalWin(SaturatingAdd(m_totalWin, 1));
    Add(history.MyThreeBbuckWinCount, result.gameResultType == GAME_RESULT_TYPE::MY_WIN_THREE_BBUCK);
    Add(history.MyFourCardWinCount, result.gameResultType == GAME_RESULT_TYPE::MY_WIN_FOURCARD);
    TotalWinScore = std::max(TotalWinScore, result.winnerScore.TotalScore);
    // UpdateTodayRecord has already counted this win, so a streak that went from 3 to 4 lifts a
    // best of 3 to 4 here.
    TotalWinningStreak = std::max(TotalWinningStreak, WinningStreak);
    Add(WinJjock, history.MyJjockCount);
    Add(WinDdadak, history.MyDdadakCount);
    Add(WinBbuck, history.MyBbuckCount);
    Add(WinKwang5, history.MyKwang5Count);
    Add(WinGodori, history.MyGodoriCount);
    Add(WinHongdan, history.MyHongdanCount);
    Add(WinChungdan, history.MyChungdanCount);
    Add(WinChodan, history.MyChodanCount);
    Add(WinKwangScore, history.GetKwangScore());
    Add(WinGo, goCount > 0);
}

void RecordUserInfo::UpdateTodayDeltaMoney(std::int64_t deltaMoney) {
    RollOverToToday();
    // The amount is added or subtracted by the outcome, so a loss is passed as a positive number:
    // 500 won and then 300 lost leaves 200. A draw changes nothing.
    if (GameData::Result().IsWin())
        TodayDeltaMoney = SaturatingAdd(TodayDeltaMoney, deltaMoney);
    else if (GameData::Result().IsLoss())
        TodayDeltaMoney = SaturatingSub(TodayDeltaMoney, deltaMoney);
}

// Today's money stays as it is, because a voided loss is never booked there. The streak comes back first, so that
// the table, told of the money and the losses, shows it too. The opponent gives back what it won, as the engine does
// when it is told, so that a kill before the engine hears of the void leaves the record as it will be.
void RecordUserInfo::NextGameNone(std::int64_t deltaMoney) {
    RollOverToToday();
    WinningStreak = Host::PerApp<WinningStreakBackup>().streak;
    RemoteUserInfo& user = GameData::UserInfo();
    user.SetMoney(SaturatingAdd(user.Money(), deltaMoney));
    user.SetOtherMoney(std::max<std::int64_t>(SaturatingSub(user.OtherMoney(), deltaMoney), 0));
    // If the day has turned since the loss, TodayLose has just been reset to 0 and stays there,
    // while the lifetime count still drops by one.
    TodayLose = OneFewer(TodayLose);
    SetTotalLose(OneFewer(m_totalLose));
}

// The one list of what is saved, shared by writing, parsing and mending. `record` may be const or
// not, so parsers get references to the fields, private totals included. A counter left out here
// is neither saved, compared nor mended, and a changed key loses touch with values stored under
// the old one.
void RecordUserInfo::ForEachSavedCounter(auto& record, auto action) {
    action("lastUpdateDate", record.LastUpdateDate);
    action("todayWin", record.TodayWin);
    action("todayLose", record.TodayLose);
    action("todayDeltaMoney", record.TodayDeltaMoney);
    action("totalWinScore", record.TotalWinScore);
    action("totalLoseMoney", record.TotalLoseMoney);
    action("totalWinningStreak", record.TotalWinningStreak);
    action("totalWin", record.m_totalWin);
    action("totalLose", record.m_totalLose);
    action("totalDraw", record.TotalDraw);
    action("winJjock", record.WinJjock);
    action("winDdadak", record.WinDdadak);
    action("winBbuck", record.WinBbuck);
    action("winKwang5", record.WinKwang5);
    action("winGodori", record.WinGodori);
    action("winHongdan", record.WinHongdan);
    action("winChungdan", record.WinChungdan);
    action("winChodan", record.WinChodan);
    action("winKwangScore", record.WinKwangScore);
    action("winGo", record.WinGo);
    action("totalPeeSteal", record.TotalPeeSteal);
    action("totalWin_2x", record.TotalWin_2x);
    action("totalLose_invalid", record.TotalLoseInvalid);
}

void RecordUserInfo::MendNegativeCounts(const std::function<void(const std::string&)>& report) {
    // A day's money and the money lost may go below zero; the day itself is a date.
    constexpr std::string_view kSigned[] = {"lastUpdateDate", "todayDeltaMoney", "totalLoseMoney"};
    ForEachSavedCounter(*this, [&]<class T>(std::string_view key, T& count) {
        if (count < 0 && std::ranges::find(kSigned, key) == std::end(kSigned)) {
            report(fmt::format("{0} {1} is negative", key, count));
            count = 0;
        }
    });
}

void RecordUserInfo::ParseJson(const JsonDictionary& json) {
    // This writes past SetTotalWin and SetTotalLose, so no listener is told; RemoteUserInfo parses
    // into a copy and notifies when it adopts that.
    ForEachSavedCounter(
        *this, [&]<class T>(std::string_view key, T& counter) { counter = Gostop::StoredWhole<T>(json, key); });
}

void RecordUserInfo::ParseSnapShot(const FirebaseUtils::FieldReader& node, const RecordUserInfo& unreadable) {
    const JsonDictionary fallback = unreadable.ToJsonForFirebase();
    // A node that is no object at all costs the statistics no more than one bad counter would.
    const bool holdsCounters = node.HoldsFields("the statistics that the device has");
    ForEachSavedCounter(*this, [&]<class T>(std::string_view key, T& counter) {
        // The fallback was written from a field of the same type under this key, so the narrowing
        // loses nothing.
        const T kept = static_cast<T>(fallback.GetLong(key));
        counter = holdsCounters ? node.Whole(key, kept) : kept;
    });
}

JsonDictionary RecordUserInfo::ToJsonForFirebase() const {
    JsonDictionary json;
    ForEachSavedCounter(*this, [&](std::string_view key, std::int64_t counter) { json[key] = counter; });
    return json;
}

JsonDictionary RecordUserInfo::ToJson() const {
    JsonDictionary json = ToJsonForFirebase();
    // The daily figures come from the local store, so they are the device's own even when this
    // record is a copy from elsewhere.
    json.insert({{"TodayFirstWin", TodayFirstWin()},
                 {"TodayBestScore", TodayBestScore()},
                 {"TodayBestLost", TodayBestLost()},
                 {"WinningStreak", WinningStreak},
                 {"LosingStreak", LosingStreak},
                 {"LastScore", boost::json::array(LastScore.begin(), LastScore.end())},
                 {"NonMission", NonMission},
                 {"GamePlayCount", GamePlayCount}});
    return json;
}

bool RecordUserInfo::Equals(const RecordUserInfo& other) const {
    // Giving the copy this record's draws takes them out of the comparison. The day's counters and
    // LastUpdateDate still count, while the streaks since launch are not in the saved JSON at all.
    RecordUserInfo withOwnDraws = other;
    withOwnDraws.TotalDraw = TotalDraw;
    return ToJsonForFirebase() == withOwnDraws.ToJsonForFirebase();
}
