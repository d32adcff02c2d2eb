// A mission from its banner to each of its ends.
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/decks/MyHandDeck.h"
#include "framework/store/UserDefault.h"
#include "journeys/JourneyTest.h"
#include "results/mission/MissionLayer.h"

using namespace testing;
using enum Gostop::CARD_INDEX;

namespace {

// Opens a table on which one known mission is active, and collects what the game reports about it.
// The tests arrange who captures the three cards, then compare the effect, the panel, the stored
// count and the reports.
class MissionTest : public JourneyTest {
protected:
    // The mission is the brights of January, March and August, for three times the score.
    void Open(const Deal& deal) {
        OpenTable([=, this] {
            Arrange(deal);
            Gostop::MissionData& missions = GameData::MissionData();
            missions.ListMissionThree = {{{"", 0, 8}, 28}};
            missions.ListMissionSelect = {{9, 1, {{100, "multi", 3}}, {{100, "three"}}}};
            missions.ListMissionActivate = {{"non_mission_over", {0}}};
            // Each mission event becomes one string of its outcome and its location, such as
            // "success THREE". Other event types are passed over.
            GameData::AppTrackingEventPublisher().OnEvent(this, [this](const AppTrackingEventArgs& event) {
                if (event.type == AppTrackingEventType::ingame__mission)
                    reports.push_back(event.what.value() + " " + event.location.value());
            });
        });
        // Returns while the banner is still up, so a test can look at the time before play begins.
        ASSERT_TRUE(driver.WaitUntil([] { return Banner().isVisible(); }));
    }

    static QQuickItem& Banner() { return *MissionLayer::Instance()->property("bigPopup").value<QQuickItem*>(); }
    static MissionMiniPopup& Panel() { return MissionLayer::Instance()->MiniPopup(); }
    static std::int64_t MissionCount() { return UserDefault::GetLong(UserDefault::eKEY_LONG::MISSION_COUNT); }

    // The answer is settled before the pause and the snapshot, so it stays true even if the effect
    // has ended by then. The half second lets the picture show the effect under way.
    bool ComesToPlay(std::string_view effect) const {
        const bool plays = driver.WaitUntil([&] { return Host::Find<Host::Animator>(&Panel())->Current() == effect; });
        driver.Wait(500);
        Snap(fmt::format("mission-{}", effect));
        return plays;
    }

    std::vector<std::string> reports;
};

TEST_F(MissionTest, IsAnnouncedThenFollowedCardByCardAndWon) {
    // M1_CAP takes M1_PEE1 and the flipped M3_CAP takes M3_PEE1, so two mission cards are home
    // after the first round. The opponent's M6_PEE1 and its flip M7_PEE1 touch none of them.
    // M8_CAP then takes M8_PEE1 and completes the three.
    Open({.leader = {M1_CAP, M8_CAP},
          .follower = {M6_PEE1},
          .floor = {M1_PEE1, M3_PEE1, M8_PEE1},
          .pile = {M3_CAP, M7_PEE1, M9_PEE1}});
    driver.Wait(800);
    Snap("mission-banner");
    EXPECT_FALSE(FromLogic::Instance()->IsIdle() || Panel().isVisible());
    // Play waits for the panel, and a card tapped meanwhile stays in the hand.
    const auto& hand = static_cast<MyHandDeck&>(DealerLayer::Instance()->AnimationController().myDeck().handDeck());
    EXPECT_THAT(hand.Slots(), Each(Not(Property(&CardEvent::Enable, true))));
    // Counts the slots that hold a card. The same number before and after the early tap shows that
    // the tap played nothing.
    const auto held = [&] { return std::ranges::count_if(hand.Slots(), &CardEvent::GetCard); };
    const auto dealt = held();
    const CardEvent* first = hand.Slots().front();
    driver.Tap(first->mapToScene(first->boundingRect().center()).toPoint());
    ASSERT_TRUE(WaitForMyTurn());
    EXPECT_EQ(held(), dealt);
    ASSERT_TRUE(PlayCard(M1_CAP) && WaitForMyTurn());
    Snap("mission-panel");
    EXPECT_EQ(Panel().x() + Panel().width(), 1070);
    const QQmlListReference cards(&Panel(), "cards");
    // After the first round the cards of January and March are captured and drawn grey, while
    // August's card_28 is still open and keeps its full white.
    for (const auto& [place, name, color] :
         {std::tuple{0, "card_0", "#646464"}, {1, "card_8", "#646464"}, {2, "card_28", "#ffffff"}}) {
        EXPECT_EQ(static_cast<Host::Picture*>(cards.at(place))->GetSprite().Name(), name);
        EXPECT_EQ(static_cast<Host::Picture*>(cards.at(place))->Color(), QColor(color));
    }
    ASSERT_TRUE(PlayCard(M8_CAP) && ComesToPlay("SuccessMy") && WaitForMyTurn());
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(MissionCount(), 1);
    EXPECT_THAT(reports, ElementsAre("success THREE"));
}

TEST_F(MissionTest, FailsAndLeavesWhenBothPlayersHaveOneOfItsCards) {
    // The player captures M1_CAP, then the opponent's M8_CAP takes M8_PEE1. With one mission card
    // on each side neither player can collect all three, so the mission ends at once.
    Open({.leader = {M1_CAP}, .follower = {M8_CAP}, .floor = {M1_PEE1, M8_PEE1}, .pile = {M7_PEE1, M9_PEE1}});
    ASSERT_TRUE(PlayCard(M1_CAP) && ComesToPlay("IngameEffect_MissonFail"));
    // The panel leaves only after its effect, so it gets time to go before it is looked for.
    driver.Wait(1500);
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_EQ(MissionCount(), 0);
    EXPECT_THAT(reports, ElementsAre("fail THREE"));
}

TEST_F(MissionTest, CountsAsFailedWhenTheOpponentWinsIt) {
    // The player's May and June cards match nothing arranged on the floor. The opponent plays in
    // order: M1_CAP takes M1_PEE1 and flips M3_CAP onto M3_PEE1, and in the next round M8_CAP
    // takes M8_PEE1.
    Open({.leader = {M5_PEE1, M6_PEE1},
          .follower = {M1_CAP, M8_CAP},
          .floor = {M1_PEE1, M3_PEE1, M8_PEE1},
          .pile = {M7_PEE1, M3_CAP, M9_PEE1, M10_PEE1}});
    ASSERT_TRUE(PlayCard(M5_PEE1) && WaitForMyTurn());
    Snap("mission-panel-other");
    ASSERT_TRUE(PlayCard(M6_PEE1) && ComesToPlay("SuccessOther"));
    // The opponent's success is the player's failure: the count stays at 0 and the report says
    // "fail".
    EXPECT_EQ(MissionCount(), 0);
    EXPECT_THAT(reports, ElementsAre("fail THREE"));
}

TEST_F(MissionTest, ABannerThatIsClearedBringsNoPanelIntoTheNextGame) {
    Open({});
    // The mission is switched off while the banner of the first game is still up, so a panel seen
    // later could only be left over from that game.
    GameData::SettingData().Mission.SetValue(false);
    ReqLogic::ReqNewGame();
    // This wait is meant to run out: neither popup may show at any time in the three seconds.
    EXPECT_FALSE(driver.WaitUntil([] { return Banner().isVisible() || Panel().isVisible(); }, 3000));
    EXPECT_TRUE(WaitForMyTurn());
}

} // namespace
