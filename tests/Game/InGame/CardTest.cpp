/*
 * Exercises a single card view: its flights, the side it shows, its hint words, and its tilt and
 * scale. The fixture places one card in the moving area of a table, gives it an open record and
 * leaves it showing its back, because the face appears only through a flight or a rotation. Tests
 * then advance virtual time and look at the parts of the view. The speed set through CardConst is
 * shared and not part of a card, so tests that depend on it set it first.
 */
#include "Game/InGame/cards/Card.h"

#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"
#include "support/AppTest.h"

#include <fmt/format.h>

using namespace testing;
using Gostop::CARD_ICON;

namespace {

class CardTest : public AppTest {
protected:
    void OnStarted() override {
        table.CardMovingArea = Make("Item { anchors.fill: parent }");
        pile = Make("Item { x: 300; y: 500 }");
        card = Host::Instantiate<Card>("CardView", table.CardMovingArea);
        card->Animation().SetTable(table);
        card->ResetCard();
        Gostop::Card record(Gostop::CARD_INDEX::M8_CAP);
        record.SetOpen(true);
        card->SetCardInfo(record);
    }

    // Reads the part from a property of the animation object and dereferences it at once, so the
    // name must be one that exists.
    QQuickItem& Part(const char* name) const { return *card->Animation().property(name).value<QQuickItem*>(); }

    CardTable table;
    QQuickItem* pile = nullptr;
    Card* card = nullptr;
};

// At speed 0.5 the times are halved: 200 ms of delay, 500 ms of flight and 300 ms of pause. After
// 400 ms the card is still in the first half of its turn. After 900 ms it has landed face up but
// waits in the moving area. After 1100 ms the task is done and the card belongs to the pile.
TEST_F(CardTest, AFlightTakesItsTimesAtTheCardSpeedAndJoinsThePileLast) {
    CardConst::SetSpeed(0.5F);
    const auto flight = card->FlyTo(pile, {40, 0, 0}, {.m_Time = 1, .m_Delay = 0.4F, .m_PostDelay = 0.6F});
    driver.Wait(400);
    EXPECT_TRUE(card->Animation().IsBack());
    driver.Wait(500);
    EXPECT_FALSE(card->Animation().IsBack());
    EXPECT_EQ(card->parentItem(), table.CardMovingArea);
    EXPECT_TRUE(flight.IsPending());
    driver.Wait(200);
    EXPECT_TRUE(flight.IsDone());
    EXPECT_TRUE(card->Animation().RestsAt(pile, {40, 0, 0}, {}));

    // A flight without duration finishes inside the call, which other tests use to turn the card
    // face up at once.
    EXPECT_TRUE(card->FlyTo(pile, {}, {.m_Time = 0}).IsDone());
}

TEST_F(CardTest, ACardResetInFlightStaysUnseenAndFaceDown) {
    const auto flight = card->FlyTo(pile, {}, {.m_Time = 1});
    driver.Wait(300);
    card->ResetCard();
    // Waits past the time at which the flight would have landed, to show that nothing of it moves
    // or reveals the card after the reset.
    driver.Wait(1000);
    EXPECT_EQ(flight.Status(), Host::TaskStatus::Ended);
    EXPECT_EQ(Part("container").opacity(), 0);
    EXPECT_TRUE(card->Animation().IsBack());
    EXPECT_EQ(Host::LocalPosition(card), Host::Vector3());
}

TEST_F(CardTest, ItsPictureShowsTheBackUntilTheCardTurnsAndThenTheFaceOfItsRecord) {
    const auto shown = [&] { return qobject_cast<Host::Picture*>(&Part("picture"))->GetSprite().Name(); };
    // The record is already open, but the picture stays on the back until the card itself has
    // turned.
    EXPECT_EQ(shown(), "card_62");
    card->FlyTo(pile, {}, {.m_Time = 0});
    EXPECT_EQ(shown(), fmt::format("card_{}", ToNumber(Gostop::CARD_INDEX::M8_CAP)));

    // The sprite number follows the index for ordinary cards, but index 55 maps to card_50. The
    // card lies face up by now, so each new record changes the picture at once.
    for (const auto& [index, sprite] : {std::pair{Gostop::CARD_INDEX::M1_CAP, "card_0"},
                                        {Gostop::CARD_INDEX::M12_D_PEE, "card_47"},
                                        {Gostop::CARD_INDEX(55), "card_50"}}) {
        Gostop::Card record(index);
        record.SetOpen(true);
        card->SetCardInfo(record);
        EXPECT_EQ(shown(), sprite);
    }
    card->ResetCard();
    EXPECT_EQ(shown(), "card_62");
}

TEST_F(CardTest, TheMissionMarkWaitsForTheFace) {
    // A card that was reset has a container of opacity 0, so it is made visible by hand here,
    // without a flight.
    Part("container").setOpacity(1);
    card->UpdateCardIcon(CARD_ICON::MISSION);
    // Half a degree beyond upright still counts as the back; at exactly 90 degrees the face counts
    // as shown, and the mark appears.
    card->Animation().SetRotation({0, 90.5F, 0});
    EXPECT_FALSE(Part("hints").property("mission").toBool());
    card->Animation().SetRotation({0, 90, 0});
    EXPECT_TRUE(Part("hints").property("mission").toBool());
    EXPECT_FLOAT_EQ(Host::LocalScale(&Part("container")).x(), 1.5F);
}

TEST_F(CardTest, EachHintHasItsWord) {
    card->FlyTo(pile, {}, {.m_Time = 0});
    // Flags can be combined. Some add a word each, as in the second case, while others stay silent
    // beside a stronger one: NO_EAT with SHAKE gives only the word for the shake. The whole set of
    // texts is compared, so a word left over from the case before would fail too.
    const std::pair<CARD_ICON, std::vector<std::string>> cases[] = {
        {CARD_ICON::EAT_OPEN | CARD_ICON::EAT_BBUCK, {"뻑"}},
        {CARD_ICON::EAT_LOCK | CARD_ICON::CUT | CARD_ICON::MISSION, {"굳은", "짝", "미션"}},
        {CARD_ICON::NO_EAT | CARD_ICON::SHAKE, {"흔들"}},
        {CARD_ICON::BOMB, {"폭탄"}},
        {CARD_ICON::NOT_MY_PHASE, {}},
    };
    for (const auto& [icon, words] : cases) {
        card->UpdateCardIcon(icon);
        driver.Wait(50);
        EXPECT_THAT(driver.Texts(), UnorderedElementsAreArray(words)) << EnumName(icon);
    }
}

// Tilts are whole degrees from -10 to 10, which makes 21 values; 500 draws make it very unlikely
// that one is missed. A tidy floor, or the option left off, gives no tilt at all.
TEST_F(CardTest, CardsLandAskewOnlyOnAnUntidyFloor) {
    const CardAnimationConst tilting{.UseCardAlignOption = true};
    std::set<float> tilts;
    for (int i = 0; i < 500; ++i) {
        tilts.insert(tilting.GetCardAlignRotation({}, false).z());
        ASSERT_EQ(tilting.GetCardAlignRotation({}, true), Host::Vector3());
        ASSERT_EQ(CardAnimationConst().GetCardAlignRotation({}, false), Host::Vector3());
    }
    EXPECT_THAT(tilts, AllOf(SizeIs(21), Contains(-10), Contains(10)));
}

TEST_F(CardTest, CardsGrowOnTallScreens) {
    // The growth is not a straight line: 1170 lies 70% of the way from 960 to 1260 but gets only
    // 39% of the extra scale. The application is started again for each height so that its window
    // has the new size.
    for (const auto& [height, scale] : {std::pair{960, 1.0}, {1170, 1.039}, {1260, 1.1}}) {
        options.windowSize = QSize(540, height);
        Start();
        EXPECT_NEAR(CardAnimationConst{.UseResolutionCardScale = true}.CardScale().x(), scale, 0.001);
    }
}

// The pause is 5 ms times the speed, so 0.6 gives 3 ms. The comparison is nearly exact, and the
// small error of 0.6F carried into a double would already fail it; the result has to be rounded to
// whole milliseconds.
TEST_F(CardTest, TheShufflePauseIsWholeMillisecondsAtEachSpeed) {
    for (const auto& [speed, pause] : {std::pair{0.6F, 0.003}, {0.8F, 0.004}, {1.0F, 0.005}}) {
        CardConst::SetSpeed(speed);
        EXPECT_DOUBLE_EQ(CardConst::Suffle_Animation_Delay(), pause);
    }
}

} // namespace
