// The player's statistics: today's results, lifetime totals and bests, and the current streaks.
#pragma once

#include "Game/Data/DataSnapshotExtesion.h"
#include "engine/Json.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

struct HistroyRecordInfo;

class RecordUserInfo {
public:
    // These start at 0 with every launch.
    int WinningStreak = 0;
    int LosingStreak = 0;
    std::deque<int> LastScore; // of the last five games, oldest first
    int NonMission = 0;        // games in a row without a mission
    int GamePlayCount = 0;

    // These travel with the player record.
    int LastUpdateDate = 0; // yyyyMMdd
    int TodayWin = 0;
    int TodayLose = 0;
    std::int64_t TodayDeltaMoney = 0;
    int TotalWinScore = 0;           // the best winning score
    std::int64_t TotalLoseMoney = 0; // the worst single loss
    int TotalWinningStreak = 0;      // the longest streak
    int TotalDraw = 0;
    // The Win counters add up won games only.
    int WinBbuck = 0;
    int WinChodan = 0;
    int WinChungdan = 0;
    int WinDdadak = 0;
    int WinGo = 0;
    int WinGodori = 0;
    int WinHongdan = 0;
    int WinJjock = 0;
    int WinKwang5 = 0;
    int WinKwangScore = 0;
    int TotalPeeSteal = 0;
    int TotalWin_2x = 0;      // next-game multipliers taken
    int TotalLoseInvalid = 0; // lost games voided

    // The table shows these two, so setting another value notifies the listeners of the live player record.
    int TotalWin() const { return m_totalWin; }
    void SetTotalWin(int count);
    int TotalLose() const { return m_totalLose; }
    void SetTotalLose(int count);

    // These live in the local store and are the same for every copy. Each daily one starts afresh on a new day.
    static bool TodayFirstWin();
    static void SetTodayFirstWin(bool isFirst);
    static int TodayBestScore();
    static void SetTodayBestScore(int score);
    static int TodayBestLost();
    static void SetTodayBestLost(int money);
    static std::string SkinType();
    static void SetSkinType(std::string_view skin);

    void Clear();

    // Restarts today's counters if they are of another day, and says whether it did.
    bool CheckToday();

    // Count the game that has just ended, in this order. The result screen copies the record between the two, to
    // measure the game against the bests of before.
    void UpdateTodayRecord();
    void UpdateTotalRecord();
    // Books the money of the last game once it is final, that is when the next game is announced.
    void UpdateTodayDeltaMoney(std::int64_t deltaMoney);
    // Voids the last game, a loss: the player gets the money and the winning streak back.
    void NextGameNone(std::int64_t deltaMoney);

    // The saved counters. A missing one reads as 0.
    void ParseJson(const Gostop::JsonDictionary& json);
    // Of a node that another program may have written: a counter that cannot be read takes the value of `unreadable`.
    void ParseSnapShot(const FirebaseUtils::FieldReader& node, const RecordUserInfo& unreadable);
    Gostop::JsonDictionary ToJsonForFirebase() const;

    // Everything, for logs.
    Gostop::JsonDictionary ToJson() const;
    std::string ToString() const { return ToJson().ToString(); }

    // Compares the saved counters, but for the draws.
    bool Equals(const RecordUserInfo& other) const;

    // Sets each saved count that no play could make negative, and that is, to 0, and reports it, as
    // "todayWin -3 is negative".
    void MendNegativeCounts(const std::function<void(const std::string&)>& report);

private:
    static void ForEachSavedCounter(auto& record, auto action);
    void RollOverToToday();
    void CountWin(HistroyRecordInfo& history, int goCount);

    int m_totalWin = 0;
    int m_totalLose = 0;
};
