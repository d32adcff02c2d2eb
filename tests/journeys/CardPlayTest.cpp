// How the cards lie on the table and answer a finger.
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/dealer/CardAnimationConstList.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/decks/MyHandDeck.h"
#include "Game/InGame/dialogs/detail/EatDeckDetatilPopup.h"
#include "Game/InGame/skins/InGameSkinManager.h"
#include "framework/util/JsonAsset.h"
#include "host/Clock.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"
#include "host/scene/Window.h"
#include "journeys/JourneyTest.h"

using namespace testing;
using Gostop::DECK_INDEX;
using Gostop::USER_PHASE;
using enum Gostop::CARD_INDEX;

namespace {

// Looked up on each call and not kept, since a test may open the table more than once.
DealerAnimationController& Table() {
    return DealerLayer::Instance()->AnimationController();
}

// The cast is unchecked: it relies on the player's side having a MyHandDeck as its hand.
MyHandDeck& Hand() {
    return static_cast<MyHandDeck&>(Table().myDeck().handDeck());
}

// Mapping the whole rectangle to the scene takes in the scale and position of the item and its
// parents, so the sizes of cards in different decks can be compared.
QRectF OnScreen(const QQuickItem* item) {
    return item->mapRectToScene(item->boundingRect());
}

// The slot's own centre is used, not that of the card in it, because a pressed card grows and
// moves away from its slot.
QPoint PointOfSlot(int slot) {
    return OnScreen(Hand().Slots()[slot]).center().toPoint();
}

class CardPlayTest : public JourneyTest {
protected:
    // Each named card of the leader has a partner of its month on the floor. Playing M1_CAP takes
    // M1_PEE1, and the top of the pile, M4_PEE2, then takes M4_PEE1: four captures in one turn
    // with no choice to make.
    void OpenWithPlainDeal() {
        OpenTable([] {
            Arrange({.leader = {M1_CAP, M2_PEE1, M3_CAP},
                     .follower = {M3_PEE2},
                     .floor = {M1_PEE1, M2_PEE2, M3_PEE1, M4_PEE1},
                     .pile = {M4_PEE2}});
        });
        ASSERT_TRUE(WaitForMyTurn());
    }
};

TEST_F(CardPlayTest, APressSlidesAlongTheHandAndPlaysTheCardItLeaves) {
    OpenWithPlainDeal();
    const Card* first = Hand().DeckCardList()[0];
    const Card* second = Hand().DeckCardList()[1];
    const QRectF resting = OnScreen(first);
    driver.Wait(2000);
    Snap("deal");

    driver.Press(PointOfSlot(0));
    driver.Wait(200);
    Snap("pressed");
    EXPECT_GT(OnScreen(first).width(), 2 * resting.width());
    // The enlarged card must stand wholly above the finger, which would otherwise hide it, and
    // must not stick out at the left edge although it comes from the first slot.
    EXPECT_LT(OnScreen(first).bottom(), PointOfSlot(0).y());
    EXPECT_GE(OnScreen(first).left(), 0);

    driver.Move(PointOfSlot(1));
    driver.Wait(200);
    // Once the finger has moved on, the first card must be back where it lay, to within a tenth of
    // a pixel.
    EXPECT_LT(QLineF(OnScreen(first).topLeft(), resting.topLeft()).length(), 0.1);
    driver.Release(PointOfSlot(1));
    // This tap follows the release with no wait between them. The turn is already used up, so the
    // first card has to stay in the hand.
    driver.Tap(PointOfSlot(0));
    ASSERT_TRUE(WaitForMyTurn());
    EXPECT_TRUE(Hand().isAncestorOf(first));
    EXPECT_FALSE(Hand().isAncestorOf(second));
}

TEST_F(CardPlayTest, AFingerLiftedAwayFromTheHandPlaysNothing) {
    OpenWithPlainDeal();
    // 300 pixels above the slot is clear of the hand, so lifting the finger there gives the card
    // up.
    const QPoint away = PointOfSlot(2) - QPoint(0, 300);
    driver.Press(PointOfSlot(2));
    driver.Move(away);
    driver.Release(away);
    driver.Wait(300);
    EXPECT_TRUE(IsMyTurn());
    ExpectTableShowsTheEngine();
}

TEST_F(CardPlayTest, TheHandFollowsItsAlignmentSetting) {
    OpenWithPlainDeal();
    const Card* lowest = Hand().DeckCardList().front();
    EXPECT_LT(OnScreen(lowest).left(), 10);
    GameData::SettingData().HandDeckAlign.SetValue(false);
    // There is no wait after the change, so the hand has to move to the other edge at once.
    EXPECT_GT(OnScreen(lowest).right(), 530);
}

TEST_F(CardPlayTest, TheCapturesOpenInDetailOnlyOnThePlayersTurn) {
    OpenWithPlainDeal();
    ASSERT_TRUE(PlayCard(M1_CAP));
    // Right after a card is played neither control may be found. The tap below succeeds only once
    // the turn has come back and the control with it.
    EXPECT_FALSE(driver.FindControl("myCaptures") || driver.FindControl("otherCaptures"));
    ASSERT_TRUE(driver.Tap("myCaptures"));
    driver.Wait(500);
    EXPECT_TRUE(Host::Find<EatDeckDetatilPopup>(app->GetWindow().Canvas()));
}

TEST_F(CardPlayTest, ATurnTakesAboutASecondAndAHalf) {
    OpenWithPlainDeal();
    ASSERT_TRUE(PlayCard(M1_CAP));
    const double start = Host::Clock::Time();
    // Four captures are the two pairs of the plain deal; being idle as well means that the
    // animations are done. The 100 steps of 48 ms give up after 4.8 seconds, so a turn that hangs
    // fails and does not loop for ever.
    for (int frame = 0; Table().myDeck().GetEatCardList().size() < 4 || !FromLogic::Instance()->IsIdle(); ++frame) {
        ASSERT_LT(frame, 100);
        Snap(fmt::format("turn-{:02}", frame));
        driver.Wait(48);
    }
    EXPECT_THAT(Host::Clock::Time() - start, AllOf(Gt(1), Lt(2)));
}

TEST_F(CardPlayTest, ARefusedSelectionGivesTheTurnBack) {
    OpenWithPlainDeal();
    // M3_PEE2 was dealt to the follower, so the player cannot select it. Here the dealer is asked
    // directly and answers with false and one error.
    EXPECT_FALSE(DealerLayer::Instance()->ReqCardSelect(M3_PEE2, USER_PHASE::MY));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("M3_PEE2 is NOT in MY handDeck")));

    // Touch is switched off by hand before the same card is sent through the logic, so that the
    // turn awaited below has to be given back by the refusal.
    Hand().HandTouchEnable(false);
    ReqLogic::ReqCardSelect(M3_PEE2, USER_PHASE::MY);
    ASSERT_TRUE(WaitForMyTurn());
    EXPECT_TRUE(driver.Sees("OnCardSelect Error"));
    EXPECT_THAT(driver.TakeErrors(), Contains(HasSubstr("Assert")));
    ExpectTableShowsTheEngine();
}

TEST_F(CardPlayTest, AResponseThatCannotBePlayedStartsANewGame) {
    OpenWithPlainDeal();
    ASSERT_TRUE(PlayCard(M1_CAP));
    ASSERT_TRUE(WaitForMyTurn());
    // The response names the player and nothing else, too little to carry on with.
    DealerLayer::Instance()->OnCardChoice({{"user_phase", "MY"}}, false);
    EXPECT_THAT(driver.TakeErrors(), Not(IsEmpty()));
    ASSERT_TRUE(WaitForMyTurn());
    // One card had been played, which left nine. Ten show that a new hand was dealt.
    EXPECT_THAT(Hand().DeckCardList(), SizeIs(10));
    ExpectTableShowsTheEngine();
}

TEST_F(CardPlayTest, TheTimingFileIsWrittenAsItIsShippedAndReadInPart) {
    OpenWithPlainDeal();
    const Gostop::JsonDictionary shipped = *LoadJsonAsset("CardAnimationConstList");
    // Writing out the live settings must give the shipped text again, so no value may be lost or
    // renamed on the way in or out.
    EXPECT_EQ(CardAnimationConstList::ToJson(Table()).ToString(), shipped.ToString());

    CardAnimationConstList::Set(Table(),
                                *Gostop::JsonDictionary::Parse(R"({"MyDeck":{"Hand":{"Press":{"m_Time":2.5}}}})"));
    // The expected result is the shipped file with one number replaced: a partial file must leave
    // all other timings as they were.
    boost::json::value expected = shipped;
    expected.at_pointer("/MyDeck/Hand/Press/m_Time") = 2.5;
    EXPECT_EQ(CardAnimationConstList::ToJson(Table()).ToString(),
              Gostop::JsonDictionary(expected.as_object()).ToString());
}

// The parameters are the height of the window and whether the table is laid out with the mission
// panel.
class CrowdedTableTest : public CardPlayTest, public WithParamInterface<std::tuple<int, bool>> {
protected:
    // Set in the constructor because the window takes its size when the table is opened.
    CrowdedTableTest() { options.windowSize = QSize(540, std::get<int>(GetParam())); }

    // All 27 junk cards with the player, and something in every slot of the floor. The dummies make up the numbers.
    static std::vector<Gostop::Card> CrowdedDeal() {
        std::vector<Gostop::Card> deal;
        std::set<Gostop::CARD_MONTH> onFloor;
        for (int index = 0; index < Gostop::kCardCount; ++index) {
            Gostop::Card& card = deal.emplace_back(index);
            // The order of these branches matters. Junk is sorted out first, so it never marks a
            // month as present on the floor; the first other card of each month then goes there,
            // and only what is left reaches the bombs' and the opponent's branches.
            if (card.Type() == Gostop::CARD_TYPE::PEE || card.Index == M9_TEN_GUKJIN)
                card.DeckIndex = DECK_INDEX::MY_EAT_PEE;
            else if (onFloor.insert(card.Month()).second || (card.Index >= M12_CAP_BE && card.Index <= BOMB_1))
                card.DeckIndex = DECK_INDEX::SUB;
            else if (card.Bomb())
                card.DeckIndex = index % 2 ? DECK_INDEX::MY_HAND : DECK_INDEX::OTHER_HAND;
            else
                card.DeckIndex = EatDeckOf(USER_PHASE::OTHER, card.Type());
            card.SetOpen(card.DeckIndex != DECK_INDEX::OTHER_HAND);
        }
        return deal;
    }

    // Puts any deal on an open table: the old cards are cleared, the list is rebuilt with every
    // card in the main deck, and the shuffle and the deal run one after the other. Each has to be
    // idle before the next step, or its animations would still be moving the cards.
    void Stage(const std::vector<Gostop::Card>& deal) const {
        DealerLayer& dealer = *DealerLayer::Instance();
        dealer.Clear();
        GameData::CardData().CardList.clear();
        for (const Gostop::Card& card : deal)
            GameData::CardData().CardList.emplace_back(card.Index).DeckIndex = DECK_INDEX::MAIN;
        Table().SetCardAlign(true);
        dealer.OnCardShuffle();
        ASSERT_TRUE(driver.WaitUntil([] { return FromLogic::Instance()->IsIdle(); }));
        dealer.OnCardDealSecond(deal);
        ASSERT_TRUE(driver.WaitUntil([] { return FromLogic::Instance()->IsIdle(); }));
        // The rows have not closed up yet, and are far too long.
        for (const USER_PHASE user : Gostop::kBothUsers)
            for (const Card* card : Table().Side(user).GetEatCardList())
                EXPECT_LE(OnScreen(card).right(), app->GetWindow().width()) << card->CardInfo().ToString();
        // The rows close up only on this request, and the wait lets the cards finish moving before
        // they are measured.
        Table().myDeck().RepositionCardsAsync();
        Table().otherDeck().RepositionCardsAsync();
        Table().subDeck().RepositionCardsAsync();
        driver.Wait(2000);
    }
};

TEST_P(CrowdedTableTest, NoPileOverlapsAnotherOrLeavesTheScreen) {
    OpenWithPlainDeal();
    Table().subDeck().SetLayout(std::get<bool>(GetParam()));
    Stage(CrowdedDeal());
    Snap(fmt::format("crowded-{}-{}", std::get<int>(GetParam()), std::get<bool>(GetParam())));
    ASSERT_THAT(Table().myDeck().peeDeck().DeckCardList(), SizeIs(27));

    std::vector<const DeckBase*> piles(Table().subDeck().SubDeckList().begin(), Table().subDeck().SubDeckList().end());
    // An empty slot would pass the checks below without testing anything, so all 13 must hold a
    // card.
    EXPECT_THAT(piles, AllOf(SizeIs(13), Each(Property(&DeckBase::DeckCardList, Not(IsEmpty())))));
    for (const auto& entry : CardAnimationConstList::Decks(Table()))
        if (!entry.group.empty())
            piles.push_back(entry.deck);

    // Areas that no pile may cover. The main deck counts with its own rectangle, and the mission
    // panel is added only for the layout that shows it.
    std::vector<QRectF> taken{OnScreen(&Table().mainDeck())};
    if (std::get<bool>(GetParam())) {
        const QQuickItem* layout = Host::Instantiate("TableLayout", Host::Scenes::Persistent());
        taken.push_back(layout->mapRectToScene(layout->property("missionPanel").toRectF()));
    }
    for (const DeckBase* pile : piles) {
        // Starts as a null rectangle, which unites with the first card to give just that card's
        // area. A pile without cards stays null, lies nowhere and overlaps nothing.
        QRectF area;
        for (const Card* card : pile->DeckCardList())
            area |= OnScreen(card);
        EXPECT_TRUE(area.isNull() || QRectF({}, app->GetWindow().size()).contains(area)) << pile->ToString();
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(area); }))
            << pile->ToString();
        // Added after its own check, so a pile is compared with those before it, which covers each
        // pair once and never a pile with itself.
        taken.push_back(area);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowHeightAndMission, CrowdedTableTest, Combine(Values(960, 1260), Bool()));

// Every card on the table at once, by where it is seen.
std::map<Gostop::CARD_INDEX, QRectF> CardsOnScreen() {
    std::map<Gostop::CARD_INDEX, QRectF> cards;
    for (const Card* card : Table().CardList())
        if (card->isVisible())
            cards[card->CardInfo().Index] = OnScreen(card);
    return cards;
}

// A window reshaped in mid-game shows the table as one opened in that shape would.
TEST_F(CardPlayTest, CardsPilesAndSlotsFollowAResizeAtOnce) {
    // Plays the same opening each time, so two tables differ only in how they got their window
    // size. The resize comes after the turn is back, when no card is on its way.
    const auto tableIn = [this](std::optional<QSize> reshaped) {
        OpenWithPlainDeal();
        EXPECT_TRUE(PlayCard(M1_CAP));
        EXPECT_TRUE(WaitForMyTurn());
        if (reshaped) {
            driver.Resize(*reshaped);
            // A single frame is all the table gets: cards that glided to their new places would
            // still be off.
            driver.Wait(Host::Clock::kVirtualFrame.count());
        }
        return CardsOnScreen();
    };
    const QSize shapes[] = {{540, 1260}, {900, 600}, {200, 150}};
    for (const QSize& shape : shapes) {
        // Set again in each round, because the second table of the round before was opened in
        // another shape.
        options.windowSize = QSize(540, 960);
        const auto reshaped = tableIn(shape);
        options.windowSize = shape;
        const auto opened = tableIn(std::nullopt);
        // Stops the test here on a mismatch. Looking up a card that the reshaped table does not
        // show would throw below.
        ASSERT_EQ(reshaped.size(), opened.size());
        // Guards against a comparison that passes because hardly any cards were visible.
        EXPECT_GE(opened.size(), 20U);
        for (const auto& [card, place] : opened) {
            const QRectF seen = reshaped.at(card);
            EXPECT_LT(QLineF(seen.center(), place.center()).length(), 0.5)
                << fmt::format("{}", card) << " at " << shape.width() << "x" << shape.height();
            EXPECT_NEAR(seen.width(), place.width(), 0.5) << fmt::format("{}", card);
        }
    }
}

// A wide window shows the felt of the skin in use beside the table, and keeps it still while the player thinks.
TEST_F(CardPlayTest, AWideWindowShowsTheFeltBesideTheTable) {
    options.windowSize = QSize(1280, 800);
    OpenWithPlainDeal();
    // At a height of 800, a table shaped 540 by 960 is 450 wide. Centred in 1280 it leaves 415 on
    // either side, so the left quarter, 320 wide, shows felt and no cards.
    const auto band = [this] {
        const QImage shot = driver.Shot();
        return shot.copy(0, 0, shot.width() / 4, shot.height());
    };
    const QImage green = band();
    Snap("wide-table-classic");
    const QColor beside = green.pixelColor(green.width() / 2, green.height() / 2);
    EXPECT_GT(beside.green(), beside.red() + 20) << beside.name().toStdString();
    EXPECT_GT(beside.green(), beside.blue() + 20) << beside.name().toStdString();
    driver.Wait(5000);
    // After five seconds without a move the picture must be the same pixel for pixel, so nothing
    // in the band may be animated.
    EXPECT_EQ(band(), green);

    InGameSkinManager::Instance()->OnChangeInGameSkin("Birch_쪽빛 물결");
    driver.Wait(100);
    // The same point is read as before, so the change of colour is due to the skin alone.
    const QColor indigo = band().pixelColor(green.width() / 2, green.height() / 2);
    EXPECT_GT(indigo.blue(), indigo.green()) << indigo.name().toStdString();
    EXPECT_GT(indigo.blue(), indigo.red()) << indigo.name().toStdString();
    Snap("wide-table-indigo");

    // A window of the canvas's own shape has no bands to draw.
    QQuickItem* backdrop = app->GetWindow().BackdropRoot();
    driver.Resize(QSize(540, 960));
    driver.Wait(100);
    EXPECT_FALSE(backdrop->isVisible());
    // Going back to a wide shape shows that the backdrop was only hidden and returns.
    driver.Resize(QSize(900, 600));
    driver.Wait(100);
    EXPECT_TRUE(backdrop->isVisible());
}

} // namespace
