// Arranged deals that bring each rare turn onto the screen.
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/decks/MyHandDeck.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "framework/log/Debug.h"
#include "journeys/JourneyTest.h"

using namespace testing;
using Gostop::USER_PHASE;
using enum Gostop::CARD_INDEX;

namespace {

// Opens an arranged table and gathers the names of the effects as they start, read from the log. A
// test plays round by round, and each finished round compares the whole table with the engine and
// hands over the effects since the last one.
class RareTurnsTest : public JourneyTest {
protected:
    void Open(const Deal& deal) {
        OpenTable([deal] {
            // A mission would hold up play with its banner, so it is switched off before the first
            // game.
            GameData::SettingData().Mission.SetValue(false);
            Arrange(deal);
        });
        // The effects are known only from their log lines, so the log has to let the verbose ones
        // through.
        Debug::SetLogLevel(Gostop::LOGLEVEL::VERBOSE);
    }

    // Lets the turn and the opponent's reply play out, and gives the effects that were shown meanwhile.
    std::vector<std::string> FinishRound() {
        EXPECT_TRUE(WaitForMyTurn());
        ExpectTableShowsTheEngine();
        // Leaves the list empty, so the next round gives only its own effects. Whatever is shown
        // after the last FinishRound stays in `effects`.
        return std::exchange(effects, {});
    }

    std::vector<std::string> PlayRound(Gostop::CARD_INDEX card) {
        EXPECT_TRUE(PlayCard(card));
        return FinishRound();
    }

    void Answer(std::string_view control) {
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.FindControl(control).has_value(); })) << control;
        // The pause lets the popup settle before it is pictured and tapped.
        driver.Wait(400);
        Snap(fmt::format("asked-{}", control));
        ASSERT_TRUE(driver.Tap(control));
    }

    void ExpectResult(Gostop::GAME_RESULT_TYPE result) {
        // NONE stands until the game has ended, so the wait is for any result, and the comparison
        // then names a wrong one.
        ASSERT_TRUE(
            driver.WaitUntil([] { return GameData::Result().gameResultType != Gostop::GAME_RESULT_TYPE::NONE; }));
        EXPECT_EQ(GameData::Result().gameResultType, result);
    }

    static PlayerDeck& Side(USER_PHASE user) { return DealerLayer::Instance()->AnimationController().Side(user); }
    static bool HasCaptured(Gostop::CARD_INDEX card) { return FindCardIn(Side(USER_PHASE::MY).GetEatCardList(), card); }
    static const HistroyRecordInfo& Tallies() { return GameData::UserInfo().historyRecordInfo; }

    std::vector<std::string> effects;

private:
    // Keeps what follows the marker: "Spine Animation Start : Bbuck" gives "Bbuck". Lines without
    // the marker are ignored.
    void NoteEffect(const std::string& line) {
        constexpr std::string_view kStart = "Spine Animation Start : ";
        if (const auto at = line.find(kStart); at != line.npos)
            effects.push_back(line.substr(at + kStart.size()));
    }

    // Declared after `effects`, so it is destroyed first and the listener does not outlive the
    // list it writes to.
    Host::PlatformLog::Subscription m_log =
        Host::PlatformLog::Listen([this](const Host::LogEntry& entry) { NoteEffect(entry.text); });
};

TEST_F(RareTurnsTest, BothThePlayedAndTheFlippedCardMayAskForAChoice) {
    // M1_PEE1 fits two January cards, and the second choice is M1_TEE_HONG. The flip brings the
    // bonus card B_D_PEE and then M8_PEE1, which fits two August cards, and the first choice is
    // M8_CAP. The two cards not chosen stay on the floor.
    Open({.leader = {M1_PEE1}, .floor = {M1_CAP, M1_TEE_HONG, M8_CAP, M8_TEN_GODORI}, .pile = {B_D_PEE, M8_PEE1}});
    ASSERT_TRUE(PlayCard(M1_PEE1));
    Answer("choice2");
    driver.Wait(600);
    Answer("choice1");
    FinishRound();
    for (const auto card : {M1_TEE_HONG, M8_CAP, B_D_PEE})
        EXPECT_TRUE(HasCaptured(card)) << EnumName(card);
    EXPECT_FALSE(HasCaptured(M1_CAP) || HasCaptured(M8_TEN_GODORI));
}

TEST_F(RareTurnsTest, TheOpponentChoosesAndShakesByItself) {
    // The opponent's first card M1_PEE1 fits two floor cards, so it has to choose. Its next card
    // is one of three of February, so it shakes. M2_TEN_GODORI is fifth in the pile, after the
    // four flips of these two rounds, and so does not interfere.
    Open({.leader = {M5_PEE1, M6_PEE1},
          .follower = {M1_PEE1, M2_PEE1, M2_PEE2, M2_TEE_HONG},
          .floor = {M1_CAP, M1_TEE_HONG},
          .pile = {M7_PEE1, M9_PEE1, M10_PEE1, M11_PEE1, M2_TEN_GODORI}});
    PlayRound(M5_PEE1);
    EXPECT_TRUE(Side(USER_PHASE::OTHER).peeDeck().FindCard(M1_PEE1));
    PlayRound(M6_PEE1);
    EXPECT_EQ(GameData::RoomData().RaceData.UserRaceData.Other.ShakeCount, 1);
    // The tallies are the player's own, so the opponent's shake must not show up in them.
    EXPECT_EQ(Tallies().MyShakeCount, 0);
}

TEST_F(RareTurnsTest, AnOpponentInterruptedByANewGameChoosesNoMore) {
    // The floor holds two pairs to choose from, one for the opponent's M1_PEE1 and one for its
    // flip M8_PEE1. The new game starts during the first choice, and the second must never come.
    Open({.leader = {M5_PEE1},
          .follower = {M1_PEE1},
          .floor = {M1_CAP, M1_TEE_HONG, M8_CAP, M8_TEN_GODORI},
          .pile = {M7_PEE1, M8_PEE1}});
    ASSERT_TRUE(PlayCard(M5_PEE1));
    const auto isChoosing = [&] { return driver.Sees("패 고르는 중"); };
    ASSERT_TRUE(driver.WaitUntil(isChoosing));
    ReqLogic::ReqNewGame();
    EXPECT_FALSE(isChoosing());
    FinishRound();
}

TEST_F(RareTurnsTest, AShakeIsAskedAndThenTheTurnIsPlayed) {
    // Three of March in the hand ask for a shake. The fourth is placed third in the pile, behind
    // the flips of both players, because on the floor it would make a bomb of them.
    Open({.leader = {M3_CAP, M3_PEE1, M3_PEE2}, .pile = {M7_PEE1, M9_PEE1, M3_TEE_HONG}});
    ASSERT_TRUE(PlayCard(M3_PEE1));
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.FindControl("shakeYes").has_value(); }));
    driver.Wait(600);
    // While the player decides, the tapped card is back in its place in the hand.
    const auto& hand = static_cast<MyHandDeck&>(Side(USER_PHASE::MY).handDeck());
    const auto slot = std::ranges::find_if(hand.Slots(), [](const CardEvent* slot) {
        return slot->GetCard() && slot->GetCard()->CardInfo().Index == M3_PEE1;
    });
    ASSERT_NE(slot, hand.Slots().end());
    // The card must hang in its slot again at its normal size, with nothing left of the movement
    // of the tap.
    EXPECT_EQ((*slot)->GetCard()->parentItem(), *slot);
    EXPECT_EQ((*slot)->GetCard()->scale(), 1);
    Answer("shakeYes");
    FinishRound();
    EXPECT_EQ(GameData::RoomData().RaceData.UserRaceData.My.ShakeCount, 1);
    EXPECT_EQ(Tallies().MyShakeCount, 1);
}

TEST_F(RareTurnsTest, BombsLeaveDummiesThatGoBackToThePool) {
    // Three of January in the hand and the fourth on the floor make a triple bomb, and the
    // opponent has the same with March, hence two in the first round. The two February cards with
    // two more on the floor make the double one.
    Open({.leader = {M1_CAP, M1_PEE1, M1_PEE2, M2_PEE1, M2_PEE2},
          .follower = {M3_CAP, M3_PEE1, M3_PEE2},
          .floor = {M1_TEE_HONG, M2_TEN_GODORI, M2_TEE_HONG, M3_TEE_HONG}});
    ASSERT_TRUE(WaitForMyTurn());
    Snap("bomb-hints");
    ASSERT_TRUE(PlayCard(M1_PEE1));
    driver.Wait(250);
    Snap("bomb-raised");
    EXPECT_THAT(FinishRound(), Contains("TrippleBomb").Times(2));
    EXPECT_THAT(PlayRound(M2_PEE1), Contains("DoubleBomb"));
    // The triple and the double are the player's; the opponent's bomb is not counted here.
    EXPECT_EQ(Tallies().MyBombCount, 2);
    Snap("dummies");

    // The dummies stand at the end of the hand. A played dummy goes to no pile, so it must vanish
    // from the table.
    const Card* dummy = Side(USER_PHASE::MY).handDeck().DeckCardList().back();
    ASSERT_TRUE(dummy->CardInfo().Bomb());
    ASSERT_TRUE(PlayCard(dummy->CardInfo().Index));
    driver.Wait(500);
    EXPECT_FALSE(dummy->isVisible());
}

TEST_F(RareTurnsTest, ABbuckStaysOnTheFloorUntilTheFourthCardEatsIt) {
    // M1_PEE1 lands on M1_PEE2, and the flip gives the bonus card and then M1_TEE_HONG, a third
    // January card, so all of them stay. The opponent does the same with March. M1_CAP then eats
    // the player's own bbuck, and M3_CAP eats the opponent's.
    Open({.leader = {M1_PEE1, M1_CAP, M3_CAP},
          .follower = {M3_PEE1, M5_PEE1},
          .floor = {M1_PEE2, M3_PEE2, M5_PEE2},
          .pile = {B_T_PEE, M1_TEE_HONG, M3_TEE_HONG}});
    EXPECT_THAT(PlayRound(M1_PEE1), ElementsAre("Bbuck", "Bbuck"));
    Snap("two-bbucks");
    EXPECT_THAT(PlayRound(M1_CAP), Contains("SelfBbuck"));
    EXPECT_TRUE(HasCaptured(M1_TEE_HONG));
    EXPECT_THAT(PlayRound(M3_CAP), Contains("EatBbuck"));
    EXPECT_THAT(Tallies(),
                AllOf(Field(&HistroyRecordInfo::MyBbuckCount, 1), Field(&HistroyRecordInfo::MyEatBbuckCount, 1),
                      Field(&HistroyRecordInfo::MyEatBbuckSelfCount, 1)));
}

// The engine lists the bonus card of the eaten bbuck both before and after the choice.
TEST_F(RareTurnsTest, ABonusCardInABbuckIsCapturedOnceAroundAChoice) {
    // The first round leaves a January bbuck with B_T_PEE in it. M1_CAP eats it, and the flip
    // M8_PEE1, fourth in the pile, fits two August cards, so a choice interrupts the capture. The
    // comparison in FinishRound would show a card captured twice.
    Open({.leader = {M1_PEE1, M1_CAP},
          .follower = {M5_PEE1},
          .floor = {M1_PEE2, M8_CAP, M8_TEN_GODORI},
          .pile = {B_T_PEE, M1_TEE_HONG, M7_PEE1, M8_PEE1}});
    PlayRound(M1_PEE1);
    ASSERT_TRUE(PlayCard(M1_CAP));
    Answer("choice1");
    FinishRound();
    EXPECT_TRUE(HasCaptured(B_T_PEE));
}

TEST_F(RareTurnsTest, JjockAndDdadakTakeJunkAndAMissShedsATear) {
    // M1_PEE1 and the flip M7_PEE1 both match nothing, which is the miss. M2_PEE1 matches nothing
    // either, but its flip M2_PEE2 takes it. M3_PEE1 meets two March cards and the flip
    // M3_TEE_HONG is the fourth, so all four are taken. The opponent's captures in between give it
    // junk to lose, one for each of the last two.
    Open({.leader = {M1_PEE1, M2_PEE1, M3_PEE1},
          .follower = {M4_PEE1, M6_PEE1, M7_PEE2},
          .floor = {M3_CAP, M3_PEE2, M4_PEE2, M5_PEE2, M6_PEE2},
          .pile = {M7_PEE1, M5_PEE1, M2_PEE2, M9_PEE1, M3_TEE_HONG}});
    EXPECT_THAT(PlayRound(M1_PEE1), ElementsAre("Tear"));
    EXPECT_THAT(PlayRound(M2_PEE1), ElementsAre("Jjock"));
    EXPECT_THAT(PlayRound(M3_PEE1), Contains("Ddadak"));
    EXPECT_THAT(Tallies(),
                AllOf(Field(&HistroyRecordInfo::MyJjockCount, 1), Field(&HistroyRecordInfo::MyDdadakCount, 1),
                      Field(&HistroyRecordInfo::MyStealPeeCount, 2)));
}

// The engine counts a bonus card played onto an empty floor as a sweep too, and takes junk for it.
TEST_F(RareTurnsTest, ASweepIsShownAlsoForABonusCard) {
    // The first turn clears all of January and February. The opponent's M5_PEE1 is taken by its
    // own flip, which leaves M3_PEE1 and M4_PEE1. M3_CAP and the flip M4_PEE2 take these, and the
    // floor is empty. The opponent's B_D_PEE then counts as the second sweep, which the player's
    // tally leaves out.
    Open({.leader = {M1_CAP, M3_CAP},
          .follower = {M5_PEE1, B_D_PEE, M6_PEE1},
          .floor = {M1_TEE_HONG, M1_PEE1, M1_PEE2, M2_TEE_HONG, M2_PEE1, M2_PEE2, M3_PEE1, M4_PEE1},
          .pile = {M2_TEN_GODORI, M5_PEE2, M4_PEE2, M7_PEE1, M9_PEE1}});
    PlayRound(M1_CAP);
    EXPECT_THAT(PlayRound(M3_CAP), Contains("AllEat").Times(2));
    EXPECT_EQ(Tallies().MyEatAllCount, 1);
}

TEST_F(RareTurnsTest, BonusCardsFromTheDealAndFromTheHandGoToTheJunk) {
    Open({.leader = {B_T_PEE}, .floor = {B_D_PEE}, .pile = {M1_PEE1, M12_CAP_BE}});
    // The bonus card on the floor is handed out before the first turn, so waiting for the turn is
    // enough to see it captured.
    FinishRound();
    EXPECT_TRUE(HasCaptured(B_D_PEE));
    PlayRound(B_T_PEE);
    // CardCount goes by what the junk is worth and not by the number of cards: the two bonus cards
    // make 5.
    EXPECT_EQ(Side(USER_PHASE::MY).peeDeck().CardCount(), 5);
    // The first pile card has filled the gap on the floor, so the second comes into the hand for
    // the bonus card played. The turn stays with the player, and the opponent still holds all ten
    // cards.
    EXPECT_TRUE(Side(USER_PHASE::MY).handDeck().FindCard(M12_CAP_BE));
    EXPECT_THAT(Side(USER_PHASE::OTHER).handDeck().DeckCardList(), SizeIs(10));
}

TEST_F(RareTurnsTest, TheGukjinMovesThenThePlayerGoesAndStops) {
    // The first round captures M1_CAP and M3_CAP, and the second M8_CAP and M11_CAP, which makes
    // four. M12_CAP_BE is the fifth, and its flip M9_TEN_GUKJIN raises the question of where that
    // card goes, before the one about going on. M2_TEN_GODORI and the flip M4_TEN_GODORI then join
    // the M8_TEN_GODORI taken before.
    Open({.leader = {M1_CAP, M8_CAP, M12_CAP_BE, M2_TEN_GODORI},
          .follower = {M6_PEE1, M5_PEE1, M6_PEE2},
          .floor = {M1_PEE1, M3_PEE1, M8_TEN_GODORI, M11_PEE1, M12_TEN, M9_PEE1, M2_PEE1, M4_PEE1},
          .pile = {M3_CAP, M7_PEE1, M11_CAP, M10_PEE1, M9_TEN_GUKJIN, M7_PEE2, M4_TEN_GODORI}});
    PlayRound(M1_CAP);
    EXPECT_THAT(PlayRound(M8_CAP), Contains("Kwang4"));
    ASSERT_TRUE(PlayCard(M12_CAP_BE));
    Answer("gukjinMove");
    Answer("go");
    EXPECT_THAT(FinishRound(), IsSupersetOf({"Kwang5", "Go1"}));
    // After the answer to move it, the card lies with the junk and no longer with the tens.
    EXPECT_TRUE(Side(USER_PHASE::MY).peeDeck().FindCard(M9_TEN_GUKJIN));
    EXPECT_THAT(driver.Texts(), Contains("광박").Times(1));
    Snap("after-go");

    ASSERT_TRUE(PlayCard(M2_TEN_GODORI));
    Answer("stop");
    ExpectResult(Gostop::GAME_RESULT_TYPE::MY_WIN);
    // The last FinishRound emptied the list, so these are the effects of the final turn alone.
    EXPECT_THAT(effects, ElementsAre("Godori", "Stop"));
}

TEST_F(RareTurnsTest, FourOfAMonthOnTheFloorOrInBothHandsIsADrawThatShowsEachFour) {
    // Waits for the named popup and gives its cards in the order in which the popup holds them.
    const auto shown = [&](const char* popup) {
        const auto* notice = NotiLayer::Instance()->property(popup).value<QQuickItem*>();
        EXPECT_TRUE(driver.WaitUntil([&] { return notice->isVisible(); })) << popup;
        driver.Wait(400);
        Snap(popup);
        std::vector<Gostop::CARD_INDEX> cards;
        for (const NoticeCard* card : notice->findChildren<NoticeCard*>())
            cards.push_back(Gostop::CARD_INDEX(card->property("cardIndex").toInt()));
        return cards;
    };
    Open({.floor = {M3_PEE2, M3_CAP, M3_TEE_HONG, M3_PEE1}});
    // The deal names M3_PEE2 first, yet it is expected last: the popup sorts the cards and does
    // not follow the floor.
    EXPECT_THAT(shown("fourCardSubPopup"), ElementsAre(M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2));
    ExpectResult(Gostop::GAME_RESULT_TYPE::DRAW);

    // The tap on "resultNext" starts the next game, so the new deal has to be in place before it.
    Arrange({.leader = {M5_TEN, M5_TEE_CHO, M5_PEE1, M5_PEE2}, .follower = {M6_TEN, M6_TEE_CHUNG, M6_PEE1, M6_PEE2}});
    ASSERT_TRUE(driver.Tap("resultNext"));
    // The opponent's four above the player's, as across the table.
    EXPECT_THAT(shown("fourCardBothPopup"),
                ElementsAre(M6_TEN, M6_TEE_CHUNG, M6_PEE1, M6_PEE2, M5_TEN, M5_TEE_CHO, M5_PEE1, M5_PEE2));
}

TEST_F(RareTurnsTest, FourOfAMonthInTheHandMayTakeTheWin) {
    Open({.leader = {M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2}});
    Answer("fourCardStop");
    ExpectResult(Gostop::GAME_RESULT_TYPE::MY_WIN_FOURCARD);
}

TEST_F(RareTurnsTest, AGoThatGainsNothingMoreEndsInADrawAndDoublesTheNextGame) {
    // Ten cards in each hand, eight on the floor and twenty in the pile make 48, so each flip of
    // the game is fixed and nothing is left to chance. The hand is played in the order given here.
    const Deal deal{.leader = {M7_PEE2, M2_PEE2, M10_PEE1, M12_TEE_CHO, M8_TEN_GODORI, M8_CAP, M1_CAP, M2_TEE_HONG,
                               M10_TEE_CHUNG, M12_CAP_BE},
                    .follower = {M3_CAP, M3_TEE_HONG, M2_PEE1, M4_TEN_GODORI, M5_PEE2, M10_TEN, M12_TEN, M10_PEE2,
                                 M5_TEN, M7_TEE_CHO},
                    .floor = {M11_PEE2, M8_PEE2, M7_TEN_PIG, M12_D_PEE, M3_PEE2, M4_TEE_CHO, M1_PEE2, M2_TEN_GODORI},
                    .pile = {M3_PEE1,       M1_TEE_HONG, M6_PEE1,      M9_PEE1, M11_D_PEE, M11_PEE1,     M4_PEE1,
                             M9_TEN_GUKJIN, M9_PEE2,     M7_PEE1,      M5_PEE1, M11_CAP,   M6_TEE_CHUNG, M1_PEE1,
                             M8_PEE1,       M5_TEE_CHO,  M9_TEE_CHUNG, M4_PEE2, M6_PEE2,   M6_TEN}};
    Open(deal);
    for (const auto card : deal.leader) {
        // Waits until a card or the question is due, and answers "go" for as long as the question
        // comes back. If neither comes, the loop ends and PlayCard reports the failure.
        while (driver.WaitUntil([&] { return IsMyTurn() || driver.FindControl("go"); }) && !IsMyTurn())
            Answer("go");
        ASSERT_TRUE(PlayCard(card)) << EnumName(card);
    }
    ExpectResult(Gostop::GAME_RESULT_TYPE::DRAW);
    EXPECT_THAT(effects, Contains("Go1"));
    // The draw comes only when both hands are played out, not at some earlier stop.
    EXPECT_THAT(Side(USER_PHASE::OTHER).handDeck().DeckCardList(), IsEmpty());
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Sees("나가리!"); }));
    Answer("resultNext");
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Sees("이번 판은"); }));
    FinishRound();
    // The drawn game is carried into the next one, where the notice announces it and the count is
    // 1.
    EXPECT_EQ(GameData::RoomData().DrawGameCount, 1);
}

TEST_F(RareTurnsTest, FourOfAMonthOnTheFloorIsADraw) {
    // Here the four are given in the order the popup uses, and the result is the same: the game
    // ends without a card being played.
    Open({.floor = {M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2}});
    ExpectResult(Gostop::GAME_RESULT_TYPE::DRAW);
}

} // namespace
