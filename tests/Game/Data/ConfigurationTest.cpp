/*
 * Checks the data that sets the game's economy, from the shipped files to the values that a cloud
 * copy lays over them. EditionTest runs once for each edition and looks at the shipped data as a
 * whole. ConfigurationTest applies small JSON fragments through Apply and reads the rules back
 * from the global GameData. The remaining tests cover the level table, the banner and the
 * maintenance notice, where parsing and the handling of odd input matter most.
 */
#include "Game/Data/GameData.h"
#include "Game/Data/config/ShippedData.h"
#include "engine/LogCapture.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/store/UserDefault.h"
#include "host/Clock.h"
#include "support/AppTest.h"

#include <limits>
#include <numeric>

using namespace Gostop;
using namespace testing;

namespace {

GameServiceData& Service() {
    return GameData::ServiceData();
}

// value() throws when the text is not valid JSON, so a typing error in a test fails here instead
// of leaving the data silently unchanged.
void Apply(std::string_view configuration) {
    Service().ParseFromJson(JsonDictionary::Parse(configuration).value());
}

int TotalPercentage(const auto& odds) {
    return std::accumulate(odds.begin(), odds.end(), 0,
                           [](int sum, auto& entry) { return sum + entry.SelectPercentage; });
}

class EditionTest : public AppTest, public WithParamInterface<EnumMember<Vosk::ProjectType>> {
protected:
    // The edition is chosen in the constructor because the app must know it when it starts;
    // OnStarted then loads that edition's data.
    EditionTest() { options.edition = GetParam().name; }
    void OnStarted() override { GameData::Init(); }

    // As a member it exists before OnStarted runs, so it also catches warnings from
    // GameData::Init.
    Gostop::Testing::LogCapture log;
};

INSTANTIATE_TEST_SUITE_P(, EditionTest, ValuesIn(kEnumMembers<Vosk::ProjectType>),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EditionTest, ShipsACompleteEconomyWithoutAWarning) {
    const GameServiceData& service = Service();
    // The Birch edition is expected to have neither interstitials nor a reward for watching ads,
    // and the others to have both.
    const bool hasAds = !ZPH_Environment::isBirch();
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_THAT((std::array{service.WelcomeMoney, service.WelcomePoint, service.GamePoint, service.CancelGamePoint}),
                Each(Gt(0)));
    EXPECT_THAT(service.NextGameMultiplePointList, Each(Gt(0)));
    EXPECT_THAT(service.ContinueGameMultiplePointList, Each(Gt(0)));
    EXPECT_EQ(service.Interstitial_view, hasAds);
    EXPECT_EQ(service.ADRewardPoint > 0, hasAds);
    for (const auto& share : {service.ResultWinShareInfo, service.ResultLoseShareInfo, service.ResultDrawShareInfo,
                              service.OptionInviteInfo}) {
        EXPECT_NE(share.Message, "");
        EXPECT_THAT(share.Link, StartsWith("https://"));
    }
    EXPECT_THAT(GameData::BotTanData().GetLosingConditionList(), Not(IsEmpty()));
}

TEST_P(EditionTest, EveryLevelHasHigherStakesAndMissions) {
    const BotLevelData& levels = GameData::BotLevelData();
    // Level 1 equals a default-constructed entry, and the loop below compares level 2 with it.
    EXPECT_EQ(levels.GetBotLevel(1), BotLevelData::BotLevel());
    for (int level = 2; level <= 100; ++level) {
        const auto previous = levels.GetBotLevel(level - 1);
        // Stakes must rise, but by less than half: after 1000, anything from 1001 to 1499 passes.
        EXPECT_THAT(levels.GetBotLevel(level).Money, AllOf(Gt(previous.Money), Lt(previous.Money * 3 / 2))) << level;
        EXPECT_GT(levels.GetBotLevel(level).Mpp, previous.Mpp) << level;
    }

    const MissionData& missions = GameData::MissionData();
    EXPECT_THAT(missions.ListMissionActivate, Contains(Field(&MissionData::MissionActivate::Check, true)));
    int covered = 0;
    for (const auto& window : missions.ListMissionSelect) {
        // exchange returns the previous window's upper end and stores this one's. Windows of 1 to
        // 10 and 11 to 20 give 1 == 0 + 1 and 11 == 10 + 1, so a gap or an overlap fails.
        EXPECT_EQ(window.MinLevel, std::exchange(covered, window.MaxLevel) + 1);
        EXPECT_EQ(TotalPercentage(window.ListSelectType), 100);
        EXPECT_EQ(TotalPercentage(window.ListSuccess), 100);
    }
    // The last window has to be open-ended, or high levels would find no mission odds.
    EXPECT_EQ(covered, std::numeric_limits<int>::max());
}

using ConfigurationTest = AppTest;

TEST_F(ConfigurationTest, UnreadableShippedDataNamesItsFile) {
    EXPECT_THAT([] { ReadShippedData("Missing", {}); }, ThrowsMessage<std::runtime_error>(HasSubstr("Missing.json")));
    // Here the file exists and the failure comes from the callback, yet the message must still
    // name the file, including its edition folder.
    EXPECT_THAT([] { ReadShippedData("BotLevel", [](const JsonDictionary& root) { root.GetLong("botLevel"); }); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Birch/Birch_BotLevel.json")));
}

TEST_F(ConfigurationTest, CloudCopyChangesOnlyWhatItHolds) {
    GameData::Init();
    // This is a copy from before the change; the same edits are made to it by hand and the two are
    // compared as whole documents.
    GameServiceData expected = Service();
    const std::string missions = GameData::MissionData().ToString();
    Apply(R"({"point": {"minus_point": {"cancel_game": 7, "next_game_multiple_step_2": 8}},
              "share": {"share": {"result_win": {"message": "이겼다"}}},
              "bot": {"botBalance": {"actionSuccessFormula": {"cycle": 2.5}}}})");

    expected.CancelGamePoint = 7;
    // Step 2 of the document is index 1 of the list, as the steps count from 1.
    expected.NextGameMultiplePointList[1] = 8;
    expected.ResultWinShareInfo.Message = "이겼다";
    EXPECT_EQ(Service().ToDocString(), expected.ToDocString());
    EXPECT_EQ(Service().DataVersion, 0);
    EXPECT_EQ(GameData::MissionData().ToString(), missions);
    const BotBalanceData& balance = GameData::BotBalanceData();
    // Within one object, too, cycle alone changes while its neighbours keep their shipped values.
    EXPECT_EQ(std::tuple(balance.cycle, balance.gradient, balance.cardSelectionStrategyFormula),
              std::tuple(2.5f, 66, 0.7f));
    EXPECT_EQ(GameData::BotTanData().GetLosingConditionList().size(), 3u);

    Apply(
        R"({"bot": {"botBalance": {"tanCondition": {"any": {"losingStreak": 4, "tanRate": 12.5, "active": true}}}}})");
    // Lists behave differently from single values: the three shipped conditions are replaced by
    // the one that the copy holds, not merged with it.
    EXPECT_THAT(GameData::BotTanData().GetLosingConditionList(), ElementsAre(FieldsAre(4, 12.5f, true)));
    EXPECT_TRUE(GameData::BotTanData().active);
}

TEST_F(ConfigurationTest, MultiplierRisesThreeTimesAndIsKeptTwice) {
    Service().NextGameMultiplePointList = {10, 20, 30};
    Service().ContinueGameMultiplePointList = {40, 50};
    // Raised, kept; then the multiplier, its price, and whether it can be raised, kept once or kept again.
    const std::tuple<int, int, std::tuple<int, std::int64_t, bool, bool, bool>> cases[] = {
        {0, 0, {2, 10, true, false, false}}, {1, 0, {4, 20, true, false, false}}, {2, 0, {8, 30, true, false, false}},
        {3, 0, {8, 40, false, true, false}}, {3, 1, {8, 50, false, false, true}}, {3, 2, {8, 50, false, false, false}},
    };
    // The multiplier doubles from 2 to 4 to 8 and stays there at the third raise. Until then the
    // price is the entry for the number of raises, 10, 20 or 30. After that it comes from the
    // second list by the times kept, and once both are used up the last price, 50, remains.
    for (const auto& [raised, kept, offer] : cases) {
        GameData::RoomData().NextGameCount = raised;
        GameData::RoomData().ContinueNextGameCount = kept;
        const GameServiceData& service = Service();
        EXPECT_EQ(std::tuple(service.NextGameMultipleValue(), service.GetMultiplePoint(),
                             service.CheckNextGameMultipleGame(), service.CheckContinueMultipleGame(0),
                             service.CheckContinueMultipleGame(1)),
                  offer);
    }
    // The loop has left the kept count at 2, so step 2 would be next, but the list has two entries
    // and the answer must be no.
    EXPECT_FALSE(Service().CheckContinueMultipleGame(2));
}

TEST_F(ConfigurationTest, InterstitialComesEveryFewGamesFromItsLevelOn) {
    const auto isDue = [](int level, int games) {
        GameData::UserInfo().SetLevel(level);
        GameData::UserInfo().recordUserInfo.GamePlayCount = games;
        return Service().IsInterstitialDue();
    };
    Apply(R"({"interstitial": {"view": true, "minLevel": 4, "playCount": 5}})");
    // 10 is a multiple of 5 and level 4 is the minimum, so the first is due. Level 3 is too low,
    // and 11 is not a multiple.
    EXPECT_THAT((std::array{isDue(4, 10), isDue(3, 10), isDue(4, 11)}), ElementsAre(true, false, false));
    Apply(R"({"interstitial": {"playCount": 0}})");
    // A playCount of 0 cannot serve as a divisor; here the interstitial is due at 0 games and not
    // at 5. The level and the view flag carry over from the first fragment.
    EXPECT_THAT((std::array{isDue(4, 0), isDue(4, 5)}), ElementsAre(true, false));
    Apply(R"({"interstitial": {"view": false}})");
    EXPECT_FALSE(isDue(4, 0));
}

TEST_F(ConfigurationTest, ReviewLevelsMatchWholeNumbersOnly) {
    Apply(R"({"review": {"basic": {"levelUp": "5,20, 30,50"}, "unwritten": {}}})");
    for (int level = 0; level <= 50; ++level) {
        // The space before 30 keeps it from matching, so 30 is absent from the expected levels.
        // Levels 2, 3 and 0 guard against matching part of a number such as 20.
        EXPECT_EQ(Service().ReviewDataInfo.Basic.GetExist(level), level == 5 || level == 20 || level == 50) << level;
        EXPECT_FALSE(Service().ReviewDataInfo.Unwritten.GetExist(level));
    }
}

TEST(BotLevelDataTest, NamesComeRoundAgainPastTheTable) {
    using Level = BotLevelData::BotLevel;
    // The third amount does not fit into 32 bits, so a narrower type along the way would show.
    const Level first{1, 100, 1, "가"}, second{2, 200, 2, "나"}, third{3, 5'000'000'000, 3, "다"};
    BotLevelData table;
    EXPECT_EQ(table.GetBotLevel(7), Level());
    // The rows arrive out of order and are accepted. A repeated level and a gap are refused below,
    // and the later lookups show that neither refusal damaged the table already read.
    table.ParseJson(ToJsonList(std::array{second, first, third}));
    EXPECT_THROW(table.ParseJson(ToJsonList(std::array{first, first})), JsonError);
    EXPECT_THROW(table.ParseJson(ToJsonList(std::array{first, third})), JsonError);

    EXPECT_EQ(table.GetBotLevel(-4), first);
    EXPECT_EQ(table.GetBotLevel(3), third);
    // Past the table the money stays at the last row's while the names repeat: level 4 takes name
    // (4 - 1) % 3 = 0, and level 6 takes (6 - 1) % 3 = 2.
    EXPECT_EQ(table.GetBotLevel(4), (Level{4, third.Money, 3, "가"}));
    EXPECT_EQ(table.GetBotLevel(6), (Level{6, third.Money, 3, "다"}));
}

class BannerTest : public AppTest {
protected:
    // The clock starts at noon on a fixed day, which the date cases below straddle by a second.
    BannerTest() { options.startTime = QDateTime({2024, 3, 9}, {12, 0}); }

    boost::json::value node = boost::json::parse(R"({"active": true, "banner_id": 7,
        "date": {"start": "2024-03-01", "end": "2024-03-31 23:59:59"},
        "contents": {"max_imp": 2, "title": "봄맞이", "imageURL": "https://a.example/b.png", "linkURL": "http://a.example"}})");

    // Parses the node afresh at each call, so a change that a test makes to the node takes effect
    // with the next Banner().
    NoticeBannerData Banner() const {
        NoticeBannerData banner;
        banner.ParseSnapshot(Platform::DataSnapshot(node));
        return banner;
    }
};

TEST_F(BannerTest, ShowsOnlyWithinReadableDates) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2024-03-09 12:00:00", "2024-03-09T12:00", true},
        {"2024/03/01 09:00", "2024/04/01", true},
        {"2024-03-09 12:00:01", "2024-04-01", false},
        {"2024-03-01", "2024-03-09 11:59:59", false},
        {"", "2024-04-01", false},
        {"2024-03-01", "soon", false},
    };
    // Both ends are inclusive, as the first row starts and ends at the current moment. One second
    // past either end is enough to hide the banner, and so is a date that is empty or cannot be
    // read.
    for (const auto& [start, end, isDue] : cases) {
        node.at("date") = {{"start", start}, {"end", end}};
        EXPECT_EQ(Banner().CheckDue(), isDue) << start << " to " << end;
    }
}

TEST_F(BannerTest, CountsShowingsAndDeclinedDaysForEachBanner) {
    const auto decline = [] { UserDefault::SetDate(UserDefault::eKEY_DATE::NOTICE_BANNER_DONT_SEE, 20240309); };
    // max_imp is 2, so the banner is due after 0 and 1 showings and no longer after 2.
    for (int shown = 0; shown < 2; ++shown) {
        EXPECT_TRUE(Banner().CheckDue());
        UserDefault::IncreaseLongAndSave(UserDefault::eKEY_LONG::NOTICE_BANNER_IMP);
    }
    EXPECT_FALSE(Banner().CheckDue());

    // Banner 7 is now used up and declined. Changing the id to 8 makes a banner due again, so
    // neither mark may carry over to a new id.
    decline();
    node.at("banner_id") = 8;
    EXPECT_TRUE(Banner().CheckDue());
    decline();
    EXPECT_FALSE(Banner().CheckDue());
    // A decline holds for its own day, so moving the clock one day ahead brings the banner back.
    Host::Clock::SetNow(Host::Clock::Now().addDays(1));
    EXPECT_TRUE(Banner().CheckDue());
    node.at("active") = false;
    EXPECT_FALSE(Banner().CheckDue());
}

TEST_F(BannerTest, KeepsOnlyWebAddresses) {
    // A banner with web addresses must survive the round trip unchanged, which also covers the
    // fields that the other tests do not read.
    EXPECT_EQ(Banner().ToJson(), node);
    for (const auto* address : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "https:", "NONE"}) {
        // Both fields get the same text, and joining them afterwards shows in one check that each
        // came out empty. A scheme with nothing behind it is refused as well.
        node.at_pointer("/contents/imageURL") = node.at_pointer("/contents/linkURL") = address;
        EXPECT_EQ(Banner().ImageURL + Banner().LinkURL, "") << address;
    }
}

TEST(MaintainanceDataTest, TakesEveryTextFromItsNode) {
    boost::json::object node{{"active", true}, {"date", "3월 9일"}, {"start", "02:00"}, {"end", "04:00"}};
    MaintainanceData notice;
    notice.ParseSnapshot(Platform::DataSnapshot(node));
    // Added after parsing, so it is part of the expectation and not of the input: a missing
    // message has to come back as an empty text.
    node["message"] = "";
    EXPECT_EQ(notice.ToJson(), node);
}

} // namespace
