/*
 * Checks single turns from the selection of a card to the messages and piles it leaves. Lay sets
 * up the floor, hands, draw pile and captured cards; Play sends the selection, and RES_CARD_SELECT
 * tells what was captured and what junk was taken. A shake or a choice between two floor cards
 * suspends the turn until its own request arrives, and everything else but a new game is refused
 * meanwhile. Both players share one HouseData, so plays must alternate as the engine expects.
 * Where a position names no hand for the opponent, the fixture supplies one that holds 45.
 */
#include "engine/GameFixture.h"
#include "engine/rules/CardLogicTakePee.h"

namespace Gostop::Testing {
namespace {

using Turns = GameFixture;

TEST_F(Turns, EveryOutcomeCapturesItsCardsAndTakesItsJunk) {
    struct Case {
        const char* what;
        Position position; // the first card of the hand is played
        const char* results;
        // Compared in order: the played card, its floor cards, then the other hand cards of a bomb
        // or the flipped card and its match.
        Indexes eaten;
        // Junk for a sweep is reported in a list of its own and not counted here.
        std::size_t junkTaken;
        bool isSweep = false;
    };
    // Card 20 often lies on the floor only to prevent a sweep, and 36 is in the hand so that the
    // played card is not the last. With the last card jjock, ddadak, bbuck and sweep do not count:
    // 0 on 1 with 2 flipped simply captures 0 and 1. Between two plain junk cards the played card
    // takes 2 although 3 was laid first, while the flip takes 7, the first on the floor. Each
    // flipped bonus card takes one junk; a played one is followed by no flip.
    const Case cases[] = {
        {"nothing matches", {{20}, {0, 36}, {4}}, "NORMAL NORMAL", {}, 0},
        {"both match", {{1, 5, 20}, {0, 36}, {4}}, "NORMAL NORMAL", {0, 1, 4, 5}, 0},
        {"jjock", {{20}, {0, 36}, {1}}, "NORMAL JJOCK", {0, 1}, 1},
        {"ddadak", {{1, 2, 20}, {0, 36}, {3}}, "NORMAL DDADAK", {0, 1, 2, 3}, 1},
        {"bbuck", {{1, 20}, {0, 36}, {2}}, "NORMAL BBUCK", {}, 0},
        {"no jjock with the last card", {{20}, {0}, {1}}, "NORMAL NORMAL", {0, 1}, 0},
        {"no ddadak or sweep with the last card", {{1, 2}, {0}, {3}}, "NORMAL NORMAL", {0, 1, 2, 3}, 0},
        {"no bbuck with the last card", {{1}, {0}, {2}}, "NORMAL NORMAL", {0, 1}, 0},
        {"three dealt to the floor", {{1, 2, 3, 20}, {0, 36}, {4}}, "EAT_BBUCK NORMAL", {0, 1, 2, 3}, 1},
        {"the flip takes three", {{5, 6, 7}, {0, 36}, {4}}, "NORMAL EAT_BBUCK", {4, 5, 6, 7}, 1},
        {"two plain junk need no choice", {{3, 2}, {0, 36}, {4}}, "NORMAL NORMAL", {0, 2}, 0},
        {"nor for the flip, in floor order", {{7, 6}, {0, 36}, {4}}, "NORMAL NORMAL", {4, 7}, 0},
        {"two bonus cards are flipped", {{20}, {0, 36}, {48, 49, 4}}, "NORMAL NORMAL", {48, 49}, 2},
        {"a bonus card is played", {{20}, {48, 36}, {21}}, "CARD_BONUS NONE", {48}, 1},
        {"two-card bomb", {{2, 3, 20}, {0, 1}, {4}}, "DOUBLE_BOMB NORMAL", {0, 2, 3, 1}, 1},
        {"three-card bomb", {{3, 20}, {1, 2, 0}, {4}}, "TRIPPLE_BOMB NORMAL", {1, 3, 2, 0}, 1},
        {"sweep", {{1, 5}, {0, 36}, {4}}, "NORMAL NORMAL", {0, 1, 4, 5}, 0, true},
        {"a bonus card sweeps an empty floor", {{}, {49, 36}, {48}}, "CARD_BONUS NONE", {49}, 1, true},
    };
    // Taken by value, because the opponent's pile is filled in below.
    for (Case each : cases) {
        SCOPED_TRACE(each.what);
        // Four cards worth one each, so the number of cards taken equals the junk owed.
        each.position.otherCaptured = {10, 11, 14, 15};
        Lay(each.position);
        Play(each.position.hand.front());
        const JsonDictionary turn = Body(RES_CARD_SELECT);
        EXPECT_EQ(turn.GetString("deal_card_result") + " " + turn.GetString("reverse_card_result"), each.results);
        EXPECT_EQ(IndexesOf(turn, "eat_card_list"), each.eaten);
        EXPECT_EQ(IndexesOf(turn, "take_pee_card_list").size(), each.junkTaken);
        EXPECT_EQ(turn.GetBool("eat_all"), each.isSweep);
        EXPECT_EQ(IndexesOf(turn, "eat_all_take_pee_card_list").size(), each.isSweep ? 1u : 0u);
    }
}

TEST_F(Turns, APlainTurnSendsItsMessagesInOrder) {
    Lay({{1, 20}, {0, 36}, {4}});
    Play(0);
    EXPECT_EQ(Sequence(), "NTF_CARD_ICON NTF_RACE_GOBBUCKSHAKE NTF_CARD_ICON RES_CARD_SELECT NTF_RACE_BAK "
                          "NTF_UPDATE_SCORE NTF_ROOM_INFO NTF_CARD_ICON NTF_ROOM_INFO NTF_RACE_START");
    // The played card is reported where it landed, and again where it ended up.
    EXPECT_EQ(Body(RES_CARD_SELECT).RequireList("deal_card_list").ToString(),
              R"([{"card_index":"M1_CAP","index":0,"card_index_open":true,"deck_index":"SUB","card_icon":0}])");
    EXPECT_EQ(Card(*Body(RES_CARD_SELECT).RequireList("eat_card_list").Item(0)).DeckIndex, DECK_INDEX::MY_EAT_CAP);
    EXPECT_EQ(HouseData::RaceData.TurnCount, 1);
    Play(45);
    // The opponent's play counts as a turn of its own.
    EXPECT_EQ(HouseData::RaceData.TurnCount, 2);
}

TEST_F(Turns, ABbuckKeepsItsBonusCardUntilItIsEaten) {
    for (const USER_PHASE eater : kBothUsers) {
        const bool isOwn = eater == kMe;
        // After 0, the flip brings the bonus card 49 and then 2, which locks three cards of the
        // month together with 49. Card 3, the fourth, is in my hand in one round and in the
        // opponent's in the other.
        Lay({.floor = {1, 20},
             .hand = {0, isOwn ? 3 : 37, 36},
             .flips = {49, 2, 8, 12},
             .captured = {26, 27, 30},
             .otherCaptured = {14, 15, 18, 19},
             .otherHand = {isOwn ? 45 : 3, 46}});
        Play(0);
        EXPECT_THAT(IndexesOf(HouseData::RaceData.BbuckInfoList.at(0).ToJson(), "bbuck_card_list"),
                    ElementsAre(0, 1, 49, 2));
        // My own bbuck can only be eaten on my next turn, so the opponent plays something
        // unrelated first.
        if (isOwn)
            Play(45);
        EXPECT_EQ(CardAt(49).DeckIndex, DECK_INDEX::SUB);
        Play(3);
        EXPECT_EQ(Body(RES_CARD_SELECT).GetString("deal_card_result"), isOwn ? "EAT_BBUCK_SELF" : "EAT_BBUCK");
        EXPECT_THAT(IndexesOf(Body(RES_CARD_SELECT), "eat_card_list"), ElementsAre(49, 3, 1, 0, 2));
        // Another player's bbuck takes one junk and one's own takes two; the bonus card inside
        // adds one, giving 2 and 3.
        EXPECT_EQ(IndexesOf(Body(RES_CARD_SELECT), "take_pee_card_list").size(), isOwn ? 3u : 2u);
        EXPECT_THAT(HouseData::RaceData.BbuckInfoList, IsEmpty());
    }
}

TEST_F(Turns, TheFlipEatsABbuckAsThePlayedCardDoes) {
    Lay({.floor = {1, 20}, .hand = {0, 36, 24}, .flips = {49, 2, 8, 3}, .otherCaptured = {14, 15, 18, 19}});
    // 0 makes the bbuck, 45 passes the opponent's turn, and 36 matches nothing, so the fourth card
    // 3 comes from the flip.
    for (const int card : {0, 45, 36})
        Play(card);
    EXPECT_EQ(Body(RES_CARD_SELECT).GetString("reverse_card_result"), "EAT_BBUCK_SELF");
    EXPECT_THAT(IndexesOf(Body(RES_CARD_SELECT), "eat_card_list"), ElementsAre(49, 3, 1, 0, 2));
    // Two for the player's own bbuck and one for the bonus card, paid from the latest captured
    // card backwards.
    EXPECT_THAT(IndexesOf(Body(RES_CARD_SELECT), "take_pee_card_list"), ElementsAre(19, 18, 15));
}

TEST_F(Turns, ABonusCardDrawsAReplacementAndKeepsTheTurn) {
    Lay({.floor = {20}, .hand = {0, 36}, .flips = {4, 8}, .otherHand = {48, 45}});
    Play(0);
    Play(48);
    // The replacement 8 goes to the back of the hand, face down, and the opponent is still to
    // move.
    EXPECT_THAT(Pile(DECK_INDEX::OTHER_HAND), ElementsAre(45, 8));
    EXPECT_FALSE(CardAt(8).Open());
    EXPECT_EQ(Body(NTF_RACE_START).GetString("user_phase"), "OTHER");
}

TEST_F(Turns, ABombLeavesDummiesThatOnlyFlip) {
    Lay({{3, 20}, {0, 1, 2}, {4, 8, 21}});
    Play(0);
    // Three cards left the hand in one turn, so two dummies make up for the two extra ones.
    EXPECT_THAT(IndexesOf(Body(RES_CARD_SELECT), "bomb_card_list"), ElementsAre(50, 51));
    EXPECT_EQ(All(NTF_RACE_GOBBUCKSHAKE).size(), 2u);
    // A bomb doubles the score as a shake does.
    EXPECT_EQ(HouseData::RaceOf(kMe).Score.ShakeMulti, 2);
    Play(45);
    Play(50);
    // A dummy never reaches the floor. It goes straight to the DEFAULT pile, and only the flipped
    // 21 captures.
    EXPECT_EQ(Card(*Body(RES_CARD_SELECT).RequireList("deal_card_list").Item(0)).DeckIndex, DECK_INDEX::DEFAULT);
    EXPECT_THAT(IndexesOf(Body(RES_CARD_SELECT), "eat_card_list"), ElementsAre(21, 20));
    EXPECT_EQ(Pile(DECK_INDEX::DEFAULT).back(), 50);
}

TEST_F(Turns, AShakeIsOfferedOnceAMonth) {
    Lay({.floor = {20}, .hand = {36, 37}, .flips = {4, 8, 12, 16}, .otherHand = {2, 0, 1}});
    Play(36);
    Play(1);
    // With three cards of the month in hand and none on the floor, the engine asks first. No other
    // message goes out until the answer.
    EXPECT_EQ(Sequence(), "RES_CARD_SELECT");
    EXPECT_THAT(IndexesOf(Body(RES_CARD_SELECT), "deal_card_list"), ElementsAre(0, 1, 2));
    SendOnTurn(REQ_CARD_SHAKE, {{"shake", true}});
    EXPECT_EQ(Body(NTF_RACE_SHAKE).GetInt("shake_count"), 1);
    EXPECT_THAT(IndexesOf(Body(RES_CARD_SHAKE), "deal_card_list"), ElementsAre(1));
    // The two cards that stay in the hand have been shown, so they lie open.
    EXPECT_TRUE(CardAt(0).Open() && CardAt(2).Open());

    Lay({.floor = {20}, .hand = {0, 1, 2, 3}, .flips = {4, 8, 12}});
    Play(0);
    SendOnTurn(REQ_CARD_SHAKE, {{"shake", false}});
    EXPECT_EQ(HouseData::RaceOf(kMe).ShakeCount, 0);
    Play(45);
    // Takes 0 off the floor, where it would turn 1, 2 and 3 into a bomb. Three cards of the month
    // without a match remain, the position for a shake, but the month has had its offer.
    DeckLogic::MoveToEatDeck(CardAt(0), kOther);
    Play(1);
    EXPECT_EQ(Body(RES_CARD_SELECT).GetString("deal_card_result"), "NORMAL");
}

TEST_F(Turns, OneAnswerSettlesBothChoices) {
    Lay({{2, 1, 42, 41}, {0, 36}, {40}});
    Play(0);
    // The played card and the flipped one each find two different cards, so both questions go out
    // in one response.
    EXPECT_THAT(IndexesOf(Body(RES_CARD_SELECT), "choice_deal_card_list"), ElementsAre(1, 2));
    EXPECT_THAT(IndexesOf(Body(RES_CARD_SELECT), "choice_reverse_card_list"), ElementsAre(42, 41));

    // The first two answers leave one question open, and the third names a card that is not on
    // offer. None of them may use up the choice, since the valid answer below must still work.
    for (const auto& [deal, reverse] : {std::pair("M1_PEE1", "NONE"), {"NONE", "M11_D_PEE"}, {"M1_PEE1", "M11_PEE2"}})
        ExpectRefused(MakeMessage(REQ_CARD_CHOICE,
                                  {{"user_phase", "MY"}, {"card_index_deal", deal}, {"card_index_reverse", reverse}}));
    ExpectRefused({REQ_CARD_SELECT, R"({"user_phase":"MY","card_index":"M10_TEN"})"}, "RES_CARD_SELECT");

    Choose("M1_PEE1", "M11_D_PEE");
    EXPECT_THAT(IndexesOf(Body(RES_CARD_CHOICE), "eat_card_list"), ElementsAre(0, 2, 40, 41));
    EXPECT_EQ(Body(RES_CARD_CHOICE).GetString("reverse_card_result"), "NORMAL");
    // The lists are emptied once the choice is settled, so the response does not ask again.
    EXPECT_THAT(IndexesOf(Body(RES_CARD_CHOICE), "choice_deal_card_list"), IsEmpty());
}

TEST_F(Turns, AChoiceAfterAShakeIsPutAsASelectionsResponse) {
    Lay({{6, 5, 20}, {0, 1, 2}, {4}});
    Play(0);
    SendOnTurn(REQ_CARD_SHAKE, {{"shake", true}});
    // The shake is announced, but the flipped 4 finds both 5 and 6. The response is therefore
    // RES_CARD_SELECT, not RES_CARD_SHAKE, with the ribbon 5 listed ahead of the junk 6.
    EXPECT_EQ(Sequence(), "NTF_RACE_GOBBUCKSHAKE NTF_RACE_SHAKE RES_CARD_SELECT");
    EXPECT_THAT(IndexesOf(Body(RES_CARD_SELECT), "choice_reverse_card_list"), ElementsAre(5, 6));
    ExpectRefused({REQ_CARD_SHAKE, R"({"user_phase":"MY","shake":true})"});
    // The played card matched nothing, so its half of the answer must be NONE.
    Choose("NONE", "M2_TEE_HONG");
    EXPECT_THAT(IndexesOf(Body(RES_CARD_CHOICE), "eat_card_list"), ElementsAre(4, 5));
}

TEST_F(Turns, WhatIsNotAwaitedChangesNothing) {
    Lay({{20}, {0, 1, 2, 36}, {4}});
    // Each body is paired with a fragment of the error it must cause. Card 62 is one past the last
    // index, 61.
    const std::pair<const char*, const char*> selections[] = {
        {R"({"user_phase":"OTHER","card_index":"M12_TEN"})", "WRONG UserPhase OTHER HouseData MY"},
        {R"({"user_phase":"MY","card_index":"M12_TEN"})",
         R"(card is NOT MY's hand. dealCard: {"card_index":"M12_TEN")"},
        {R"({"user_phase":"MY","card_index":"NONE"})", "UNKNOWN Card. NONE"},
        {R"({"user_phase":"MY","card_index":"62"})", "UNKNOWN Card. 62"},
        {R"({"user_phase":"me","card_index":"M1_CAP"})", "user_phase"},
        {"{", "JSON"}};
    for (const auto& [text, error] : selections) {
        ExpectRefused({REQ_CARD_SELECT, text}, "RES_CARD_SELECT");
        EXPECT_THAT(Body(RES_CARD_SELECT).GetString("error_message"), HasSubstr(error));
    }
    // Holds a valid field for every kind of answer, so the refusals below come from the moment and
    // not from missing data.
    const std::string everything = R"({"user_phase":"MY","go":false,"shake":true,"gukjin_move":true,)"
                                   R"("card_index_deal":"NONE","card_index_reverse":"NONE"})";
    for (const LOGIC_MSG id : {ANS_RACE_GOSTOP, ANS_CARD_GUKJIN_MOVE, REQ_CARD_SHAKE, REQ_CARD_CHOICE, REQ_GAME_START,
                               ANS_GAME_RESULT, RES_NEW_GAME, NONE, LOGIC_MSG(99)})
        ExpectRefused({id, everything});

    // Now a shake is awaited, yet an answer of the wrong type or from the wrong player is still
    // refused.
    Play(0);
    ExpectRefused({REQ_CARD_SHAKE, R"({"user_phase":"MY","shake":[]})"});
    ExpectRefused({REQ_CARD_SHAKE, R"({"user_phase":"OTHER","shake":true})"});
    // A new game is accepted even in the middle of a pending question.
    Send({REQ_NEW_GAME, ""});
    EXPECT_THAT(All(RES_NEW_GAME), ElementsAre("{}"));
}

TEST_F(Turns, JunkIsPaidExactlyAndLatestFirst) {
    // 41, 47 and 49 are double junk, 48 is triple. Piles are listed oldest first.
    const struct {
        int owed;
        Indexes pile, taken;
        // What is still owed when positive, what was overpaid when negative. Owing 1 from 48, 41
        // and 47 takes the double 47, so 1 - 2 = -1.
        int remainder = 0;
    } cases[] = {
        {0, {2}, {}},
        {2, {}, {}, 2},
        {2, {2}, {2}, 1},
        {3, {2, 41}, {2, 41}},
        {1, {2, 3, 41}, {3}},
        {1, {48, 41, 47}, {47}, -1},
        {2, {2, 41, 3}, {41}},
        {2, {41, 2, 3, 48}, {3, 2}},
        {2, {41, 2, 48}, {41}},
        {2, {2, 48}, {48}, -1},
        {3, {48, 2, 41, 47}, {48}},
        {3, {2, 41, 47}, {47, 2}},
        {4, {2, 41, 3, 48, 6}, {6, 48}},
        {4, {41, 2, 48, 3, 6, 7}, {7, 6, 3, 2}},
        {4, {2, 3, 6, 41, 47, 7}, {7, 6, 3, 2}},
        {4, {41, 47, 2}, {47, 41}},
        {4, {2, 48, 41}, {48, 2}},
    };
    for (const auto& each : cases) {
        Lay({.otherCaptured = each.pile});
        const auto taken = CardLogicTakePee::TakePee(each.owed, kMe);
        EXPECT_EQ(IndexesOf(taken.resultCardList), each.taken) << testing::PrintToString(each.pile);
        // The cards really change piles, in the order in which they were taken.
        EXPECT_EQ(Pile(DECK_INDEX::MY_EAT_PEE), each.taken);
        EXPECT_EQ(taken.remainPeeValue, each.remainder);
    }
}

TEST_F(Turns, HintsTellWhatEachCardWouldDo) {
    using enum CARD_ICON;
    // Each month shows one case. Month 1 has three in hand and none on the floor, month 2 three in
    // hand and the fourth on the floor, month 3 two and two. Month 4 is fully accounted for by the
    // hand, the floor and the captured 15. Three cards of month 5 lie on the floor for 16, and 28
    // lies there with no partner in the hand.
    Lay({.floor = {7, 10, 11, 14, 17, 18, 19, 21, 28},
         .hand = {0, 1, 2, 4, 5, 6, 8, 9, 12, 13, 16, 20, 48},
         .flips = {40},
         .captured = {15}});
    // Nothing has been played yet, so the hints are computed by a direct call.
    m_table.GetHouse().UpdateCardIcon(false);
    const std::pair<int, CARD_ICON> hints[] = {
        {0, NO_EAT | SHAKE}, {4, BOMB},  {8, DOUBLE_BOMB}, {12, EAT_LOCK | CUT}, {16, EAT_OPEN | EAT_BBUCK},
        {20, EAT_OPEN},      {48, NONE}, {28, NO_EAT_SUB}, {21, NONE},           {15, EATED}};
    for (const auto& [index, icon] : hints)
        EXPECT_EQ(EnumName(CardAt(index).CardIcon), EnumName(icon)) << index;
    // 20 takes 21 and the turn passes, so hints for my hand and for the floor give way to the
    // neutral icons.
    Play(20);
    EXPECT_EQ(CardAt(0).CardIcon, NOT_MY_PHASE);
    EXPECT_EQ(CardAt(28).CardIcon, NONE);
    EXPECT_EQ(CardAt(20).CardIcon, EATED);
}

} // namespace
} // namespace Gostop::Testing
