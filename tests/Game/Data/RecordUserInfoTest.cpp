/*
 * Plays games against the live record in GameData and checks what it counts for the day and for
 * all time. Finish puts the result and the race data in place first, since the record reads them,
 * and then updates today's record and the total; Play adds the money step that comes when the
 * player moves on. Days pass by moving the host clock. Counts carry over from one game to the next
 * within a test, so expected values are sums or bests over the whole series.
 */
#include "Game/Data/GameData.h"
#include "framework/util/CommonUtill.h"
#include "host/Clock.h"
#include "support/AppTest.h"

#include <limits>

using namespace Gostop;
using enum GAME_RESULT_TYPE;

namespace {

RecordUserInfo& Record() {
    return GameData::UserInfo().recordUserInfo;
}

RaceData& Race() {
    return GameData::RoomData().RaceData;
}

// The game ends and its result screen is up.
void Finish(GAME_RESULT_TYPE type, int myScore = 7, std::int64_t money = 1000) {
    GameResult& result = GameData::Result();
    result.gameResultType = type;
    result.deltaMoney = money;
    // After a loss the winner's score is the opponent's 50. A record that took it for the player's
    // would show 50 as the day's best.
    result.winnerScore.TotalScore = result.IsLoss() ? 50 : myScore;
    Race().UserRaceData.My.Score.TotalScore = myScore;
    Record().UpdateTodayRecord();
    Record().UpdateTotalRecord();
}

// The game ends and the player moves on to the next.
void Play(GAME_RESULT_TYPE type, int myScore = 7, std::int64_t money = 1000) {
    Finish(type, myScore, money);
    // The amount is passed without a sign, for losses too; the record takes the sign from the
    // result of the last game.
    Record().UpdateTodayDeltaMoney(money);
}

void SleepUntilTomorrow() {
    Host::Clock::SetNow(Host::Clock::Now().addDays(1));
}

auto Today() {
    return std::tuple(Record().TodayWin, Record().TodayLose, Record().TodayDeltaMoney);
}

using RecordUserInfoTest = AppTest;

TEST_F(RecordUserInfoTest, CountsASeriesOfGames) {
    struct Game {
        GAME_RESULT_TYPE type;
        int myScore;
        std::int64_t money;
        std::pair<int, int> streaksAfter;
    };
    // A win ends the losing streak and a loss the winning one, while a draw sets both to 0.
    const Game games[] = {
        {MY_WIN, 12, 600, {1, 0}},     {MY_WIN_FOURCARD, 7, 350, {2, 0}},       {MY_WIN_THREE_BBUCK, 8, 400, {3, 0}},
        {OTHER_WIN, 20, 2500, {0, 1}}, {OTHER_WIN_FOURCARD, 0, 350, {0, 2}},    {MY_WIN, 9, 450, {1, 0}},
        {DRAW, 3, 0, {0, 0}},          {OTHER_WIN_THREE_BBUCK, 1, 100, {0, 1}}, {DRAW, 2, 0, {0, 0}},
    };
    for (const Game& game : games) {
        Play(game.type, game.myScore, game.money);
        EXPECT_EQ(std::pair(Record().WinningStreak, Record().LosingStreak), game.streaksAfter) << EnumName(game.type);
    }
    // Wins bring 600 + 350 + 400 + 450 = 1800 and losses take 2500 + 350 + 100 = 2950, which
    // leaves -1150.
    EXPECT_EQ(Today(), std::tuple(4, 3, -1150));
    EXPECT_EQ(std::tuple(Record().TotalWin(), Record().TotalLose(), Record().TotalDraw), std::tuple(4, 3, 2));
    // These are bests, not sums: 12 is the highest score among the wins, and 2500 the largest
    // single loss. Today's best score also counts lost games, so it is the 20 of the first loss.
    EXPECT_EQ(Record().TotalWinScore, 12);
    EXPECT_EQ(Record().TodayBestScore(), 20);
    EXPECT_EQ(Record().TotalLoseMoney, 2500);
    EXPECT_EQ(Record().TodayBestLost(), 2500);
    EXPECT_EQ(Record().TotalWinningStreak, 3);
    EXPECT_EQ(Record().GamePlayCount, 9);
    // The last five scores of the player, oldest first, with draws and losses among them.
    EXPECT_THAT(Record().LastScore, testing::ElementsAre(0, 9, 3, 1, 2));
}

TEST_F(RecordUserInfoTest, OnlyWonGamesAddTheirSpecialPlays) {
    GameData::UserInfo().historyRecordInfo = {.MyJjockCount = 2,
                                              .MyDdadakCount = 3,
                                              .MyBbuckCount = 4,
                                              .MyKwang5Count = 5,
                                              .MyKwangBi3Count = 1,
                                              .MyGodoriCount = 6,
                                              .MyHongdanCount = 7,
                                              .MyChungdanCount = 8,
                                              .MyChodanCount = 9,
                                              .MyStealPeeCount = 10};
    Race().UserRaceData.My.GoCount = 3;
    for (const auto type : {OTHER_WIN, DRAW, MY_WIN})
        Play(type);

    // Of the three games one was won, so each special play is added once and the three goes count
    // as one. Stolen cards are added whatever the result: 3 times 10 is 30.
    const JsonDictionary saved = Record().ToJsonForFirebase();
    const JsonDictionary expected{{"winGo", 1},       {"winKwangScore", 1}, {"winJjock", 2},      {"winDdadak", 3},
                                  {"winBbuck", 4},    {"winKwang5", 5},     {"winGodori", 6},     {"winHongdan", 7},
                                  {"winChungdan", 8}, {"winChodan", 9},     {"totalPeeSteal", 30}};
    for (const auto& [key, count] : expected)
        EXPECT_EQ(saved.at(key), count) << key;
}

TEST_F(RecordUserInfoTest, MissionEndsTheRunOfGamesWithoutOne) {
    Race().Mission.MissionType = MISSION_TYPE::NOT_SELECTED;
    Play(MY_WIN);
    Play(DRAW);
    EXPECT_EQ(Record().NonMission, 2);
    Race().Mission.MissionType = MISSION_TYPE::TWO;
    // A game with a mission ends the run even when it is lost, just as a win and a draw both
    // lengthened it.
    Play(OTHER_WIN);
    EXPECT_EQ(Record().NonMission, 0);
}

TEST_F(RecordUserInfoTest, NewDayRestartsTodayBeforeAnythingIsCounted) {
    struct Case {
        const char* firstOfTheDay;
        void (*action)();
        std::tuple<int, int, std::int64_t> today;
        bool stampsTheDay;
    };
    // Each action is the first call of a new day, after a day that ended in a loss. The money case
    // therefore subtracts its 300, and the void case must stay at zero rather than take back
    // yesterday's loss. A bare check clears the tallies but leaves the date to the calls that
    // count something.
    const Case cases[] = {
        {"check", [] { EXPECT_TRUE(Record().CheckToday()); }, {0, 0, 0}, false},
        {"result", [] { Finish(MY_WIN); }, {1, 0, 0}, true},
        {"money", [] { Record().UpdateTodayDeltaMoney(300); }, {0, 0, -300}, true},
        {"void", [] { Record().NextGameNone(300); }, {0, 0, 0}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.firstOfTheDay);
        Play(MY_WIN, 7, 5000);
        Play(OTHER_WIN);
        EXPECT_FALSE(Record().CheckToday());
        SleepUntilTomorrow();
        test.action();
        EXPECT_EQ(Today(), test.today);
        EXPECT_EQ(Record().LastUpdateDate == Vosk::Utill::CommonUtill::GetToday(), test.stampsTheDay);
    }
}

TEST_F(RecordUserInfoTest, DailyBestsOutliveARestartButNotTheDay) {
    Play(MY_WIN, 30);
    EXPECT_TRUE(Record().TodayFirstWin());
    Play(MY_WIN);
    // The loss is beyond the range of int, so the day's largest loss stops at 2147483647 instead
    // of wrapping.
    Play(OTHER_WIN, 0, 5'000'000'000);
    const auto daily = [] {
        return std::tuple(Record().TodayFirstWin(), Record().TodayBestScore(), Record().TodayBestLost());
    };
    Start();
    EXPECT_EQ(daily(), std::tuple(false, 30, std::numeric_limits<int>::max()));
    SleepUntilTomorrow();
    // The first-win answer is true before any win and after one, and turns false with the second.
    EXPECT_EQ(daily(), std::tuple(true, 0, 0));
}

TEST_F(RecordUserInfoTest, VoidedLossLeavesNoMarkOnMoneyOrWins) {
    Play(MY_WIN, 7, 350);
    Play(MY_WIN, 7, 350);
    GameData::UserInfo().SetMoney(4000);
    Finish(OTHER_WIN, 0, 1000);

    // No count can be -1, so a listener that was never called would show.
    int shownLosses = -1;
    int shownStreak = -1;
    QObject table;
    // The listener reads the record while the change is being announced, so the loss has to be
    // taken back before the refund notifies anyone.
    GameData::UserInfo().OnValueChanged(&table, [&] {
        shownLosses = Record().TotalLose();
        shownStreak = Record().WinningStreak;
    });
    // Voiding pays the 1000 back, 4000 to 5000, and restores the winning streak of 2; the money
    // step that follows then has nothing to add to the day's 350 + 350.
    Record().NextGameNone(1000);
    Record().UpdateTodayDeltaMoney(0);

    EXPECT_EQ(GameData::UserInfo().Money(), 5000);
    EXPECT_EQ(Today(), std::tuple(2, 0, 700));
    EXPECT_EQ(shownLosses, 0);
    EXPECT_EQ(shownStreak, 2);
    EXPECT_EQ(Record().WinningStreak, 2);
    EXPECT_EQ(Record().LosingStreak, 1);
}

} // namespace
