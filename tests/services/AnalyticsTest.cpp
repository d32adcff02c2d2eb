/*
 * Publishes tracking events on the app's bus and compares what the analytics sink and the
 * attribution sink report for them. The sinks choose and name their events independently, so one
 * published event can show up in both reports, in one or in neither. Taking a report empties it,
 * which makes the order of publishing and taking part of what a test says. The game, conflict and
 * migration logs come from direct calls instead of bus events, and end in the same analytics
 * report.
 */
#include "framework/store/UserDefault.h"
#include "services/ServicesTest.h"

using namespace testing;
using enum AppTrackingEventType;

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    static const AppTrackingEventPublisher& Bus() { return GameData::AppTrackingEventPublisher(); }

    // Every number differs, so that none can stand in another's place.
    static RemoteUserInfo Record(int base) {
        // Base 0 fills the numbers 1 to 12 and base 20 fills 21 to 32, so a number in an expected
        // line tells both the field and the record it came from.
        RemoteUserInfo user;
        user.registerDate = "then";
        user.SetLevel(base + 1);
        user.SetOtherMoney(base + 2);
        user.SetMoney(base + 3);
        user.SetPoint(base + 4);
        user.playCount = base + 5;
        RecordUserInfo& record = user.recordUserInfo;
        record.LastUpdateDate = base + 6;
        record.TotalWinScore = base + 7;
        record.TotalLoseMoney = base + 8;
        record.TotalWinningStreak = base + 9;
        record.SetTotalWin(base + 10);
        record.SetTotalLose(base + 11);
        record.TotalDraw = base + 12;
        return user;
    }
};

TEST_F(AnalyticsTest, BusEventsReachBothSinksOnce) {
    // The fixture has initialized both sinks already. This second call must not subscribe them
    // again, or the single lines expected below would come twice.
    AppTrackingFirebaseAnalytics::Instance().Initialize();
    AppTrackingAppsflyer::Instance().Initialize();
    Bus().Publish(
        {.type = point__use, .what = "120", .how = "", .location = "win", .time = 7, .level = 8, .c_money = 9});
    EXPECT_THAT(Reports::TakeEvents("analytics"),
                ElementsAre("point which=use what=120 how=null location=win time=7 level=8 c_money=9"));

    // An emptied user has no level and no money to report, which the expected lines show as null.
    Live().SetAsEmpty();
    for (const auto type : {ingame__level_up, force_migration_fail, point__get})
        Bus().Publish(type);
    // Three events were published but two are expected: a level up gives no analytics line. The
    // names in the second argument are the fields left out of the comparison.
    EXPECT_THAT(Reports::TakeEvents("analytics", {"what", "how", "location", "time"}),
                ElementsAre("force_migration_fail which=null level=null c_money=null",
                            "point which=get level=null c_money=null"));

    for (const auto type : {intro__first_action, intro__guest_login, intro__register, ingame__enter, ingame__enter})
        Bus().Publish(type);
    // The attribution report was not taken after the first event, so the 120 points used there
    // come first. The second ingame__enter adds nothing: the lobby is reported once.
    EXPECT_THAT(Reports::TakeEvents("attribution"),
                ElementsAre("effect_point value=120", "welcome", "guest_login", "register", "lobby"));
}

TEST_F(AnalyticsTest, TheUserAndThePushConsentAreNoEvents) {
    Bus().PublishSetUserId("someone");
    Bus().Publish(push_notification_on);
    Bus().Publish(push_notification_off);
    const auto lines = Reports::TakeLines("analytics");
    // Three calls leave two lines, as setting the user writes none of its own. The size is
    // asserted because the lines are indexed next.
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_EQ(lines[0].at("property"), "push_notification");
    EXPECT_EQ(lines[0].at("value"), "true");
    EXPECT_EQ(lines[1].at("value"), "false");
    // The user's id travels as a field of the lines that follow it, here and in the attribution
    // report below.
    EXPECT_EQ(lines[1].at("user"), "someone");
    Bus().PublishIntroRegister();
    EXPECT_EQ(Reports::TakeLines("attribution").at(0).at("user"), "someone");
}

TEST_F(AnalyticsTest, OnlyMilestonesAreAttributed) {
    // The event carries no count, so the sink has to look it up when the event arrives. That is
    // why the count is set before each Publish.
    const auto sweep = [](AppTrackingEventArgs event, auto setCount) {
        // Starting at 0 shows that nothing is reported before the first milestone, and going on to
        // 400 that plays stop counting after 300.
        for (int count = 0; count <= 400; ++count) {
            setCount(count);
            Bus().Publish(event);
        }
        // Taking the report here also empties it for the next sweep.
        return Reports::TakeEvents("attribution");
    };
    const auto setMissions = [](int count) { UserDefault::SetLong(UserDefault::eKEY_LONG::MISSION_COUNT, count); };
    EXPECT_THAT(sweep({.type = ingame__result}, [](int count) { Live().playCount = count; }),
                ElementsAre("play1", "play10", "play30", "play100", "play200", "play300"));
    EXPECT_THAT(sweep({.type = ingame__level_up}, [](int count) { Live().SetLevel(count); }),
                ElementsAre("level2", "level5", "level10", "level15", "level20", "level25", "level30", "level50"));
    EXPECT_THAT(sweep({.type = ingame__mission, .what = "success"}, setMissions),
                ElementsAre("mission1", "mission10", "mission20", "mission30"));
    // The counts that gave four milestones for a success give none for a failed mission.
    EXPECT_THAT(sweep({.type = ingame__mission, .what = "fail"}, setMissions), IsEmpty());
}

TEST_F(AnalyticsTest, OneFailingSinkDoesNotSilenceTheOther) {
    Fault("fail analytics");
    Bus().PublishIntroRegister();
    // The failure is logged as one error line. It has to be taken, as a line left with the driver
    // fails the test in TearDown.
    EXPECT_THAT(driver.TakeErrors(), SizeIs(1));
    EXPECT_THAT(Reports::TakeEvents("attribution"), ElementsAre("register"));
}

TEST_F(AnalyticsTest, TheGameLog) {
    constexpr std::int64_t kKoreanMidnight = 1'709'996'400'000; // 9 March 2024, 15:00 UTC
    Live().nickName = "타짜";
    // The start lies 60001 ms before midnight, at 1709996339999 ms. The expected 1709996339 s
    // shows that milliseconds are cut off, since rounding would give 1709996340. The end is
    // already 10 March in Korea, hence end_date=20240310 although it is still the 9th in UTC.
    const GameLog log{.startTimeStamp = kKoreanMidnight - 60'001,
                      .startUserLevel = 3,
                      .startPoint = 50,
                      .moneyPerPoint = 100,
                      .drawGameMulti = 2,
                      .nextGameMulti = 4,
                      .firstUserPhase = Gostop::USER_PHASE::OTHER,
                      .isMission = true,
                      .myEventMoney = {1, 2, 3, 4},
                      .otherEventMoney = {5, 6, 7, 8},
                      .endTimeStamp = kKoreanMidnight,
                      .endUserLevel = 4,
                      .endPoint = 35,
                      .gameResultType = Gostop::GAME_RESULT_TYPE::MY_WIN,
                      .myMoney = 9'000'000'000,
                      .otherMoney = 12,
                      .deltaMoney = 700,
                      .myScores = {7, 6},
                      .myMulties = {1, 2},
                      .otherScores = {3, 0},
                      .otherMulties = {1, 1}};
    AppTrackingFirebaseAnalytics::SendGameLog(log);
    // The fault is set between the two logs, so the first one ends in network=0 and the one from
    // EndGameLog in network=1.
    Fault("offline");
    GameData::EndGameLog();
    // The result ends in 1,4,35,-15: levels gained (4 - 3), the end level, the end points and
    // their change (35 - 50). The 9000000000 does not fit in 32 bits, so it also guards the width
    // of the money.
    EXPECT_THAT(Reports::TakeEvents("analytics"),
                ElementsAre("kesu_log_game uid=" + Manager().user->UserId +
                                " nickname=타짜 end_date=20240310 time_span=1709996339,1709996400"
                                " game_info=100,True,False,2,4 game_result=MY_WIN,700,9000000000,12,False,1,4,35,-15"
                                " my_score=7,6 my_multi=1,2 other_score=3,0 other_multi=1,1"
                                " my_event_money=1,2,3,4 other_event_money=5,6,7,8 network=0",
                            EndsWith("network=1")));
}

TEST_F(AnalyticsTest, TheConflictAndMigrationLogs) {
    // ByPass stands between the other two and leaves no line, so only the local and the server
    // choice are expected.
    for (const auto choice : {ResolveConflict::UseLocal, ResolveConflict::ByPass, ResolveConflict::UseRemote})
        Manager().conflictResolved(choice, Record(0), Record(20), "menu_link");
    Manager().migrated("login", Record(0));
    // The migration line groups the numbers differently: 5,10,11,12,9 are plays, wins, losses,
    // draws and the winning streak, and 6, 7 and 8 are left out.
    EXPECT_THAT(Reports::TakeEvents("analytics"),
                ElementsAre("kesu_log_resolve_conflict location=menu_link popup_result=local"
                            " local__basic=1,2,3,4,5 local__record_1=6,7,8 local__record_2=9,10,11,12"
                            " server__basic=21,22,23,24,25 server__record_1=26,27,28 server__record_2=29,30,31,32",
                            HasSubstr("popup_result=server"),
                            "kesu_migration location=login cocos__basic=then,1,2,3,4 cocos__record1=5,10,11,12,9"));
}

} // namespace
