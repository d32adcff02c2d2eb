/*
 * Checks how a mission is drawn at the set-up, won, failed and shown on the cards. The tests use
 * missions whose draw is certain, so that the cards 2 and 6 decide the outcome and positions can
 * be laid out around them. A mission is chosen when REQ_GAME_INIT arrives and announced when the
 * game starts. During play it is judged by who captures its cards, and the result goes to the
 * purse or to the score sheet.
 */
#include "engine/GameFixture.h"

namespace Gostop::Testing {
namespace {

using Missions = GameFixture;

// Always the two junk cards 2 and 6.
MissionData Always(std::string kind, std::string reward, int value) {
    // The window runs from level 1 to 99, and the set-up uses level 5. Both percentages are 100,
    // which leaves nothing to chance. Only the list for two cards is filled, so with another kind
    // there is no mission to draw.
    return {.ListMissionTwo = {{"junk", 2, 6}}, .ListMissionSelect = {{99, 1, {{100, reward, value}}, {{100, kind}}}}};
}

JsonDictionary InitWith(const MissionData& missions) {
    return GameInitBody(kPurse, kPurse, missions);
}

const Mission& Current() {
    return HouseData::RaceData.Mission;
}

TEST_F(Missions, TheLastMatchingWindowDecidesAndEachSetUpDrawsAfresh) {
    // The kind is matched without regard to case, and a multiplier of 0 is raised to 1.
    MissionData missions = Always("Two", "multi", 0);
    Init(InitWith(missions));
    EXPECT_EQ(Current().MissionSuccessValue, 1);
    // Level 5 fits this window and the first one, and the later one wins. Its reward of -3 points
    // is raised to 0, and the kind at 0 percent cannot be drawn. The window added next covers
    // levels 6 to 9 and does not match.
    missions.ListMissionSelect.push_back({5, 5, {{100, "score", -3}}, {{0, "three"}, {100, "two"}}});
    missions.ListMissionSelect.push_back({9, 6});
    Send(REQ_GAME_INIT, InitWith(missions));
    // The mission has been drawn by now, but the reply still says NONE; players learn of it at the
    // start.
    EXPECT_THAT(All(RES_GAME_INIT), ElementsAre(HasSubstr(R"("mission_type":"NONE")")));
    EXPECT_EQ(Current().MissionSuccessType, MISSION_SUCCESS_TYPE::SCORE);
    EXPECT_EQ(Current().MissionSuccessValue, 0);
    Send({REQ_GAME_START});
    EXPECT_TRUE(Body(RES_GAME_START).GetBool("is_mission"));
}

TEST_F(Missions, AGameWithoutAUsableMissionNeverGainsOne) {
    // Takes a set-up that does give a mission and changes one place in it, named by a JSON
    // pointer, so a failure points to that single change.
    const auto changed = [](std::string_view pointer, boost::json::value value) {
        boost::json::value init = InitWith(Always("two", "multi", 2));
        init.at_pointer(pointer) = value;
        return JsonDictionary(init.as_object());
    };
    // Covers switches that are off, a level outside the window, data of the wrong shape, a reward
    // that can never be drawn, and kinds or rewards that are unknown or have no cards.
    const JsonDictionary inits[] = {
        changed("/is_mission_check", false),
        changed("/is_mission_option_activated", false),
        changed("/my_level", 100),
        changed("/mission_data", 7),
        changed("/mission_data/three", nullptr),
        changed("/mission_data/two/0/first_card_index", 50),
        changed("/mission_data/select/0/max_level", "high"),
        changed("/mission_data/select/0/list/0/select_percentage", 0),
        changed("/mission_data/activate", JsonList{JsonDictionary{{"value", "1,x"}}, JsonDictionary{}}),
        InitWith(Always("three", "multi", 2)),
        InitWith(Always("four", "multi", 2)),
        InitWith(Always("two", "gold", 2)),
    };
    for (const JsonDictionary& init : inits) {
        Lay({{20}, {0, 36}, {4}}, init);
        Play(0);
        EXPECT_EQ(HouseData::MyMoney, kPurse);
        EXPECT_EQ(Current().MissionType, MISSION_TYPE::NOT_SELECTED) << init.ToString();
    }
    // A usable mission belongs to one set-up. A new game drops it, and starting without another
    // set-up does not draw a new one.
    Init(InitWith(Always("two", "multi", 2)));
    Send({REQ_NEW_GAME});
    Send({REQ_GAME_START});
    EXPECT_FALSE(Body(RES_GAME_START).GetBool("is_mission"));
    EXPECT_EQ(Current().MissionType, MISSION_TYPE::NOT_SELECTED);
}

TEST_F(Missions, AMultiplierIsPaidOnceAndSurvivesTheLossOfItsCards) {
    Lay({{2, 6, 20}, {0, 36}, {4, 47}}, InitWith(Always("two", "multi", 3)));
    // Card 0 takes 2, and the flip 4 takes 6, so one turn completes the mission.
    Play(0);
    EXPECT_THAT(Sequence(), HasSubstr("NTF_RACE_BAK NTF_UPDATE_MISSION NTF_MISSION_SUCCESS NTF_UPDATE_MONEY"));
    Play(45); // a jjock, which takes card 6
    EXPECT_EQ(CardAt(6).DeckIndex, DECK_INDEX::OTHER_EAT_PEE);
    EXPECT_THAT(All(NTF_UPDATE_MISSION), IsEmpty());
    // The reward is 3 times the stake of 100. It has been added once and stays after card 6 is
    // lost, as does the multiplier on the sheet.
    EXPECT_EQ(HouseData::MyMoney, kPurse + 300);
    EXPECT_EQ(HouseData::RaceOf(kMe).Score.MissionMulti, 3);
    EXPECT_FALSE(Current().IsMissionFail);
}

TEST_F(Missions, PointsGoOnTheSheet) {
    Lay({{2, 6, 20}, {0, 36}, {4}}, InitWith(Always("two", "score", 4)));
    Play(0);
    // A reward in points sends no success message; it is added to the winner's score and to nobody
    // else's.
    EXPECT_THAT(All(NTF_MISSION_SUCCESS), IsEmpty());
    EXPECT_EQ(HouseData::RaceOf(kMe).Score.BasicScore, 4);
    EXPECT_EQ(HouseData::RaceOf(kOther).Score.BasicScore, 0);
}

TEST_F(Missions, AFailedMissionStaysFailed) {
    Lay({.floor = {2, 20}, .hand = {0, 36, 24}, .flips = {8, 12, 37}, .otherCaptured = {6}},
        InitWith(Always("two", "multi", 3)));
    // Card 0 takes 2 while the other side already holds 6, so neither player can complete the pair
    // any more.
    Play(0);
    // Read back from the message, so this checks what the players are told and not just the
    // engine's own record.
    Mission shown;
    shown.ParseJson(Body(NTF_UPDATE_MISSION).RequireDictionary("mission"));
    EXPECT_TRUE(shown.IsMissionFail);
    EXPECT_EQ(CardAt(2).CardIcon, CARD_ICON::EATED);
    Play(45);
    Play(36); // a jjock, which takes card 6
    EXPECT_THAT(Pile(DECK_INDEX::MY_EAT_PEE), ElementsAre(2, 6));
    EXPECT_EQ(HouseData::RaceOf(kMe).Score.MissionMulti, 1);
}

TEST_F(Missions, OnlyCardsThatTheHumanCanSeeAreMarked) {
    const auto marks = [&](const Position& position) {
        Lay(position, InitWith(Always("two", "multi", 3)));
        // Lay puts fresh cards without marks in place, so the marks have to be set by a direct
        // call.
        m_table.GetHouse().UpdateMissionCardIcon();
        return fmt::format("{} {}", CardAt(2).CardIcon, CardAt(6).CardIcon);
    };
    // Card 2 can take the 0 on the floor, while 6 has no partner there and gets the other mark. In
    // the next two positions 6 lies in the draw pile and in the other hand, and must not be given
    // away by a mark.
    EXPECT_EQ(marks({.floor = {0}, .hand = {2, 6}}), "MISSION NO_EAT_MISSION");
    EXPECT_EQ(marks({.floor = {2}, .flips = {6}}), "MISSION NONE");
    EXPECT_EQ(marks({.otherCaptured = {2}, .otherHand = {6}}), "MISSION NONE");
}

TEST_F(Missions, ClearingTheHintsKeepsTheMissionMarks) {
    Lay({.floor = {0}, .hand = {2, 6}}, InitWith(Always("two", "multi", 3)));
    m_table.GetHouse().UpdateMissionCardIcon();
    // Icons are flags that can be combined, so a hint is added on top of the mission mark. The
    // update has to remove that one and leave the other.
    CardAt(6).CardIcon |= CARD_ICON::CUT;
    m_table.GetHouse().UpdateCardIcon(true);
    EXPECT_EQ(fmt::format("{} {}", CardAt(2).CardIcon, CardAt(6).CardIcon), "MISSION NO_EAT_MISSION");
}

} // namespace
} // namespace Gostop::Testing
