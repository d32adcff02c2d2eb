/*
 * Checks what GameData keeps for the running app: levelling up, dropping listeners, the log of one
 * game and the tracking events. The fixture subscribes to the tracking publisher when the app has
 * started and gathers what arrives in `events`; a test then acts on the shared state and either
 * drains that list as text or looks at the raw entries. The game log takes another way: it is
 * begun, filled and ended, and then reaches the sink that the test has set.
 */
#include "Game/Data/GameData.h"

#include "Game/Data/ServerTime.h"
#include "host/Clock.h"
#include "support/AppTest.h"

#include <limits>

using namespace Gostop;
using namespace testing;

namespace {

class GameDataTest : public AppTest {
protected:
    // The fixture itself is the subscriber's identity, so running this again with the same fixture
    // must still give one delivery per event.
    void OnStarted() override {
        Bus().OnEvent(this, [this](const AppTrackingEventArgs& event) { events.push_back(event); });
    }

    static AppTrackingEventPublisher& Bus() { return GameData::AppTrackingEventPublisher(); }

    // "name/which what how location" of each event since the last call.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> texts;
        // The list is emptied as it is taken, so a second call sees nothing of what the first
        // returned.
        for (const auto& event : std::exchange(events, {})) {
            const auto [name, which] = event.name_which();
            texts.push_back(fmt::format("{}/{} {} {} {}", name.value_or("-"), which.value_or("-"),
                                        event.what.value_or("-"), event.how.value_or("-"),
                                        event.location.value_or("-")));
        }
        return texts;
    }

    std::vector<AppTrackingEventArgs> events;
};

TEST_F(GameDataTest, LevelUpBringsOnTheNextOpponent) {
    GameData::Init();
    GameData::UserInfo().SetMoney(123);
    const auto opponent = GameData::LevelUp();
    EXPECT_EQ(opponent.Name, "하수2");
    EXPECT_EQ(GameData::UserInfo().Level(), 2);
    EXPECT_EQ(GameData::UserInfo().OtherMoney(), opponent.Money);
    EXPECT_EQ(GameData::UserInfo().Money(), 123);
    EXPECT_THAT(TakeEvents(), ElementsAre("ingame/level_up - - -"));
}

TEST_F(GameDataTest, ClearDropsListenersButKeepsValues) {
    QObject table;
    const auto unexpected = [] { ADD_FAILURE(); };
    GameData::UserInfo().SetPoint(5);
    GameData::UserInfo().OnValueChanged(&table, unexpected);
    GameData::RoomData().OnValueChanged(&table, unexpected);
    GameData::CardData().OnValueChanged(&table, unexpected);
    GameData::SettingData().BGM.OnValueChanged(&table, unexpected);
    GameData::Clear();
    // The first three are notified by hand and the setting by a new value; a listener that
    // outlived Clear would fail the test here.
    GameData::UserInfo().NotifyChanged();
    GameData::RoomData().NotifyChanged();
    GameData::CardData().NotifyChanged();
    GameData::SettingData().BGM.SetValue(false);
    EXPECT_EQ(GameData::UserInfo().Point(), 5);
}

TEST_F(GameDataTest, GameLogCoversOneGameFromThePlayersSide) {
    std::vector<GameLog> sent;
    GameData::SetGameLogSink([&](const GameLog& log) { sent.push_back(log); });
    GameData::BeginGameLog(false);
    GameData::GameLog().myEventMoney.MissionCompleteMoney = 999; // of a game that is then abandoned

    GameData::RoomData().DrawGameCount = 2;
    GameData::RoomData().NextGameCount = 3;
    // Beginning again throws the first log away: its 999 is missing from the zeros expected in
    // myEventMoney, and one log is sent, not two. The counts set above come out as doublings, 2
    // draws as 4 and 3 next games as 8.
    GameData::BeginGameLog(true);
    // Counts 1 to 3 fill fields of their own with 100, 200 and 300; a count of 4 leaves no trace,
    // so its 400 appears nowhere.
    for (const int count : {1, 2, 3, 4})
        GameData::GameLog().EventMoneyOf(USER_PHASE::OTHER).SetBuuckCount(count, count * 100);
    GameData::UserInfo().SetPoint(15);
    Host::Clock::SetNow(Host::Clock::Now().addSecs(90));
    // The opponent won, so the winner's score belongs in otherScores and the loser's in myScores.
    // A log that took the winner for the player would swap 14 and 3.
    GameData::Result().ParseJsonNtfGameResult(
        {{"game_result_type", "OTHER_WIN_FOURCARD"},
         {"winner_score", Score{.TotalScore = 14, .GoScore = 5, .PeeBakMulti = 2}.ToJson()},
         {"loser_score", Score{.TotalScore = 3, .MissionScore = 1}.ToJson()},
         {"delta_money", 700},
         {"my_money", 0},
         {"other_money", 900},
         {"is_allin", true}});
    GameData::EndGameLog();

    ASSERT_EQ(sent.size(), 1u);
    const GameLog& log = sent.front();
    EXPECT_EQ(log.endTimeStamp - log.startTimeStamp, 90'000);
    EXPECT_EQ(std::tuple(log.drawGameMulti, log.nextGameMulti, log.isMission), std::tuple(4, 8, true));
    EXPECT_EQ(std::tuple(log.startPoint, log.endPoint, log.deltaMoney, log.otherMoney, log.isAllin),
              std::tuple(0, 15, 700, 900, true));
    EXPECT_THAT(log.myScores, ElementsAre(3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
    EXPECT_THAT(log.otherScores, ElementsAre(14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(log.otherMulties, ElementsAre(1, 1, 1, 1, 2, 1, 1, 1, 1));
    EXPECT_THAT(log.myEventMoney, FieldsAre(0, 0, 0, 0));
    EXPECT_THAT(log.otherEventMoney, FieldsAre(0, 100, 200, 300));
    EXPECT_TRUE(GameData::GameLog().isEmpty());
}

TEST_F(GameDataTest, EventsAreStampedWithServerTimeAndALoadedRecord) {
    ServerTime::SetOffset(5000);
    // The offset is in milliseconds and the stamp in seconds, hence 5000 there and 5 here.
    const std::int64_t now = Host::Clock::Now().toSecsSinceEpoch() + 5;
    GameData::UserInfo().SetMoney(800);
    Bus().PublishIntroFirstAction();
    // A commit counter above zero marks the record as loaded. The event before it carries no level
    // or money although 800 was already set; the one after it takes the 800 and keeps the level 9
    // it was given.
    GameData::UserInfo().commitCounter = 1;
    Bus().Publish({.type = AppTrackingEventType::ingame__enter, .what = "", .level = 9});

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::tuple(events[0].time, events[0].level, events[0].c_money),
              std::tuple(now, std::nullopt, std::nullopt));
    EXPECT_EQ(events[1].ToDebugString(),
              fmt::format("Event args: ingame__enter\nname : ingame\nwhich : enter\nwhat : null\nhow : null\n"
                          "location : null\ntime : {}\nlevel : 9\nc_money : 800\n",
                          now));
}

TEST_F(GameDataTest, EventsSpeakTheServicesVocabulary) {
    OnStarted(); // Subscribing twice must not deliver twice.
    Bus().PublishPoint(1, "menu_ad");
    Bus().PublishPoint(0, "win_2x", "2");
    // The lowest 64-bit value has no positive counterpart in its own type, so the amount
    // 9223372036854775808 cannot come from plain negation.
    Bus().PublishPoint(std::numeric_limits<std::int64_t>::min(), "lose_invalid");
    using enum GAME_RESULT_TYPE;
    // Five results make three events: NONE and the unlisted value 9 publish nothing.
    for (const auto result : {NONE, MY_WIN_THREE_BBUCK, OTHER_WIN_FOURCARD, DRAW, GAME_RESULT_TYPE(9)})
        Bus().PublishIngameResult(result);
    GameData::localPolicyTermsData().SynchPushNotificationEnabled(true);
    Bus().PublishSetPushNotification();
    Bus().PublishSetUserId("abc");
    EXPECT_THAT(TakeEvents(), ElementsAre("point/get 1 - menu_ad", "point/use 0 2 win_2x",
                                          "point/use 9223372036854775808 - lose_invalid", "ingame/result win - -",
                                          "ingame/result lose - -", "ingame/result draw - -",
                                          "push_notification_on/- - - -", "set_user_id/- abc - -"));

    options.isRelease = false;
    Start();
    Bus().PublishSetUserId("abc");
    EXPECT_THAT(TakeEvents(), ElementsAre("set_user_id/- abc_QA - -"));
}

} // namespace
