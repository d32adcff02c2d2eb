/*
 * Opens the dialog that details the captured cards of one player and checks its points, marks and
 * movement between the two sides. The fixture lays the whole deck into the capture piles of the
 * dealer's table and writes the race data directly, without messages from the engine. The dialog
 * is then opened through InGamePopupList, and the tests read the properties of the half being
 * shown. The two sides are given very different contents, so a number tells which of them is on
 * screen.
 */
#include "Game/Data/GameData.h"
#include "Game/InGame/LayerFixture.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "Game/InGame/dialogs/detail/EatDeckDetatilPopup.h"
#include "engine/HouseData.h"

namespace {

using Gostop::USER_PHASE;
using testing::IsSupersetOf;

// The player has a great many cards, and the opponent only four junk cards.
class CapturesDialogTest : public LayerFixture {
protected:
    // The engine's race data is reset and GameData set up before the layers are created. The cards
    // can be dealt only after that, as they belong to the table of the dealer layer.
    void OnStarted() override {
        Gostop::HouseData::RaceData.Reset();
        GameData::Init();
        for (const char* layer : {"DealerLayerView", "InGamePopupListView"})
            AddLayer(layer);
        Make("PopupManager { anchors.fill: parent }");
        driver.Wait(100);

        DealerAnimationController& table = DealerLayer::Instance()->AnimationController();
        table.MakeCardList(Gostop::kPlayingCardCount);
        for (int index = 0; index < Gostop::kPlayingCardCount; ++index) {
            Gostop::Card record(index);
            // Marks cards 1, 17, 33 and so on as mission cards, spread thinly over the deck.
            record.CardIcon = index % 16 == 1 ? Gostop::CARD_ICON::MISSION : Gostop::CARD_ICON::NONE;
            // Among the first eight cards only the junk goes to the opponent; every other card is
            // the player's.
            const USER_PHASE user =
                index < 8 && record.Type() == Gostop::CARD_TYPE::PEE ? USER_PHASE::OTHER : USER_PHASE::MY;
            table.CardList()[index]->SetCardInfo(record);
            table.Side(user).PileFor(EatDeckOf(user, record.Type()))->AddCard(table.CardList()[index]);
        }

        Gostop::RaceData& race = GameData::RoomData().RaceData;
        race.GukjinMoved = Gostop::GUKJIN_TYPE::FIXED;
        race.UserGukjinOwned = USER_PHASE::MY;
        race.UserRaceData.My = {.CapBak = true, .TenBak = true, .PeeBak = true};
        // The parts add up to the totals expected on screen: 5 + 5 = 10 for the tens, and 6 + 3 +
        // 3 + 3 = 15 for the ribbons.
        race.UserRaceData.My.Score = {.CapScore = 15,
                                      .GodoriScore = 5,
                                      .TenScore = 5,
                                      .HongDanScore = 3,
                                      .ChungDanScore = 3,
                                      .ChoDanScore = 3,
                                      .TeeScore = 6,
                                      .PeeScore = 18};
    }

    void Open(bool my) const {
        InGamePopupList::Instance()->OpenEatDeckDetailPopup(my);
        driver.Wait(400);
    }

    // Looked up anew at each call, because another half is shown after a slide. The results are
    // used without a null check, so the dialog must be open.
    static QQuickItem* Shown() {
        return Host::Find<EatDeckDetatilPopup>(PopupManager::Instance())->findChild<QQuickItem*>("shownCaptures");
    }
    static QVariant Pile(const char* pile, const char* property) {
        return Shown()->property(pile).value<QObject*>()->property(property);
    }
};

TEST_F(CapturesDialogTest, ShowsPointsWithTheirBreakdownAndTheMarksOfEachSide) {
    Open(true);
    Snap("captures-mine");
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"15점(오광15점)", "10점(열끗5점, 고도리5점)",
                                              "15점(띠6점, 홍단3점, 청단3점, 초단3점)", "18점(피18점)"}));
    // The pile holds 22 cards but counts 27, since some junk cards are worth more than one.
    EXPECT_EQ(Pile("peePile", "cards").toList().size(), 22);
    EXPECT_EQ(Pile("peePile", "cardCount"), 27);
    // PeeBak is set in the player's own data, yet the mark belongs on the opponent's junk pile: it
    // is false here and true on the other side. The doubled tens show on the player's side.
    EXPECT_FALSE(Pile("peePile", "bak").toBool());
    EXPECT_TRUE(Shown()->property("tenDouble").toBool() && Shown()->property("gukjinFix").toBool());
    driver.Tap("close");

    Open(false);
    Snap("captures-other");
    EXPECT_EQ(Pile("capPile", "scoreText"), "0점");
    EXPECT_TRUE(Pile("peePile", "bak").toBool());
    EXPECT_FALSE(Shown()->property("tenDouble").toBool() || Shown()->property("gukjinFix").toBool());
}

TEST_F(CapturesDialogTest, ATitleOrASwipeSlidesToTheOtherPlayerOnce) {
    Open(true);
    EXPECT_FALSE(driver.FindControl("myTitle"));
    // The point is taken before the slide, so that the second tap lands on the same spot while the
    // halves are moving.
    const QPoint title = driver.FindControl("otherTitle").value().point;
    driver.Tap(title);
    driver.Wait(100);
    Snap("captures-sliding");
    // A second tap in mid-slide must not count. If it did, the dialog could turn back, and the
    // pile would show 27 instead of the opponent's 4.
    driver.Tap(title);
    driver.Wait(800);
    EXPECT_EQ(Pile("peePile", "cardCount"), 4);
    EXPECT_TRUE(driver.FindControl("myTitle") && !driver.FindControl("otherTitle"));

    // A drag of 150 pixels to the right leads back from the opponent's side to the player's.
    driver.Press({150, 500});
    driver.Move({300, 500});
    driver.Release({300, 500});
    driver.Wait(800);
    EXPECT_EQ(Pile("peePile", "cardCount"), 27);
}

} // namespace
