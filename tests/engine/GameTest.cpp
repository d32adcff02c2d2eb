/*
 * Plays games through the engine's messages, from the deal to the settling of the money, and
 * checks piles, replies, purses and counters. A test either deals a full arranged order and plays
 * cards from it, or uses Finish to lay out captured cards and end the game at once, after which
 * Answer picks one of the options offered. The leader and the draw and multiplier counters carry
 * over from one game to the next within a test, so the order of the games matters. The purses do
 * not, because the set-up before each arranged game writes them again.
 */
#include "engine/GameFixture.h"
#include "engine/rules/CardLogicScore.h"

namespace Gostop::Testing {
namespace {

class Games : public GameFixture {
protected:
    // Eight floor cards, then ten for the leader and ten for the follower, in the order the deal takes them.
    static Indexes Order(const Indexes& floor, const Indexes& leader, const Indexes& follower,
                         const Indexes& flips = {}) {
        // Positions 0 to 13 take floor cards 0 to 3, then five for the follower and five for the
        // leader; positions 14 to 27 take the second halves the same way. The flips start at 28
        // and are the first to be drawn. The floor must list eight cards and each hand ten, as
        // copy_n does not check.
        Indexes order;
        for (const int round : {0, 1})
            for (const auto& [cards, count] : {std::pair(&floor, 4), {&follower, 5}, {&leader, 5}})
                std::copy_n(cards->begin() + round * count, count, std::back_inserter(order));
        order.insert(order.end(), flips.begin(), flips.end());
        return order;
    }

    void Finish(GAME_RESULT_TYPE result, const JsonDictionary& init = GameInitBody(kPurse, kPurse)) {
        // Cards 1, 5 and 9 are worth 3 points to me, and 4, 12 and 29 are worth 5 to the other
        // side. At 100 a point, my win pays 300.
        Lay({.captured = {1, 5, 9}, .otherCaptured = {4, 12, 29}}, init);
        m_table.GetHouse().EndGame(result);
        // EndGame is called directly and not through Send, so its messages have to be fetched here
        // or they would be mixed into the answer to the next message.
        m_emitted = m_table.TakeEmitted();
    }

    void Answer(std::string_view result) { Send(ANS_GAME_RESULT, {{"result", result}}); }

    // The first eight cards of m_hand each match one floor card by month, such as 1 with 0 and 29
    // with 28. Neither hand holds four of a month.
    const Indexes m_floor{0, 4, 8, 12, 16, 20, 24, 28};
    const Indexes m_hand{1, 5, 9, 13, 17, 21, 25, 29, 32, 33};
    const Indexes m_otherHand{14, 15, 18, 19, 22, 23, 36, 37, 40, 44};
};

TEST_F(Games, AnArrangedDealIsDealtAsListed) {
    Init(GameInitBody(kPurse, kPurse));
    EXPECT_EQ(Sequence(), "RES_GAME_INIT NTF_UPDATE_SCORE");
    Deal(Order(m_floor, m_hand, m_otherHand));
    EXPECT_EQ(Sequence(), "RES_GAME_START NTF_CARD_SHUFFLE NTF_CARD_DEAL_FIRST NTF_RACE_START NTF_CARD_ICON");
    EXPECT_EQ(Pile(DECK_INDEX::SUB), m_floor);
    EXPECT_EQ(Pile(DECK_INDEX::MY_HAND), m_hand);
    EXPECT_EQ(Pile(DECK_INDEX::OTHER_HAND), m_otherHand);
    EXPECT_TRUE(CardAt(1).Open() && !CardAt(14).Open());
    EXPECT_EQ(FindMisplacedCard(), "");
}

TEST_F(Games, TheFloorIsDealtFaceUp) {
    Deal(Order(m_floor, m_hand, m_otherHand));
    for (const int card : Pile(DECK_INDEX::SUB))
        EXPECT_TRUE(CardAt(card).Open()) << card;
}

TEST_F(Games, BonusCardsOnTheFloorGoToTheLeaderInAChain) {
    // The win makes the other side lead the next game, so the leader's cards end up in OTHER_HAND
    // below.
    Finish(GAME_RESULT_TYPE::OTHER_WIN);
    Deal(Order({0, 4, 48, 12, 16, 20, 24, 28}, m_hand, m_otherHand, {49, 8}));
    // Card 48 leaves the floor and 49 is drawn to replace it. That is a bonus card too, so it
    // follows, and 8 finally fills the gap.
    EXPECT_THAT(IndexesOf(Body(NTF_CARD_DEAL_SECOND), "changed_card_list"), ElementsAre(48, 49, 8));
    EXPECT_THAT(Pile(DECK_INDEX::OTHER_EAT_PEE), ElementsAre(48, 49));
    EXPECT_EQ(Pile(DECK_INDEX::OTHER_HAND), m_hand);
}

TEST_F(Games, AShuffleKeepsBonusCardsFromTheEndAndTheFloorToOne) {
    for (int game = 0; game < 400; ++game) {
        Send({REQ_NEW_GAME});
        Send({REQ_GAME_START});
        // The back of the pile is drawn last, so a bonus card there would have no card behind it
        // to replace it.
        EXPECT_FALSE(HouseData::GetDeck(DECK_INDEX::MAIN).CardList().back()->Bonus());
        EXPECT_LE(HouseData::GetEatDeck(kMe, CARD_TYPE::PEE).Count(), 1);
    }
}

TEST_F(Games, BadSetUpsAreRefused) {
    Init(GameInitBody(1, 2));
    // A valid order is in place first, so the state check also shows that a refused order does not
    // replace it.
    Send(ArrangedDeal(QuietOrder()));
    // In turn: a card named twice, an index past the last card, a negative index, an entry that is
    // not a card, and a text that is not JSON.
    for (const Message& deal : {ArrangedDeal({3, 7, 3}), ArrangedDeal({50}), ArrangedDeal({-1}),
                                Message{REQ_CARD_TAN, R"({"card_list":[4]})"}, Message{REQ_CARD_TAN, "no"}}) {
        ExpectRefused(deal, "RES_CARD_TAN");
        EXPECT_FALSE(Body(RES_CARD_TAN).GetBool("result"));
    }
    // One unreadable field refuses the whole set-up, so the valid level and money beside it must
    // not be taken over either.
    ExpectRefused({REQ_GAME_INIT, R"({"my_level":9,"my_money":5,"is_mission_check":"maybe"})"});
    ExpectRefused({REQ_GAME_INIT, "[]"});
    ExpectRefused({REQ_CARD_SELECT, R"({"user_phase":"MY","card_index":"M1_CAP"})"});

    // An empty order is answered with false as well, and IsTan must be false afterwards.
    Send(ArrangedDeal({}));
    EXPECT_FALSE(Body(RES_CARD_TAN).GetBool("result") || HouseData::IsTan);
    // A number written as text is accepted, and the missing other_money reads as 0.
    Send({REQ_GAME_INIT, R"({"my_money":"12"})"});
    EXPECT_EQ(Body(RES_GAME_INIT).GetLong("my_money"), 12);
    EXPECT_EQ(Body(RES_GAME_INIT).GetLong("other_money"), 0);
}

TEST_F(Games, FourOfAMonth) {
    const Indexes four{35, 5, 9, 13, 17, 34, 25, 29, 32, 33};
    const Indexes otherFour{14, 15, 18, 19, 22, 23, 36, 37, 38, 39};
    // All four cards of the first month lie on the floor, which ends the game as a draw. So does a
    // four in both hands below, and the counter reaches 2.
    Deal(Order({0, 2, 3, 1, 16, 20, 24, 28}, four, m_otherHand));
    EXPECT_EQ(Body(NTF_CARD_FOURCARD).GetString("four_card_type"), "SUB");
    Deal(Order(m_floor, four, otherFour));
    EXPECT_EQ(Body(NTF_CARD_FOURCARD).GetString("four_card_type"), "BOTH");
    EXPECT_EQ(Body(NTF_ROOM_INFO).GetInt("draw_game_count"), 2);

    Deal(Order(m_floor, four, m_otherHand));
    // The hand was dealt with 35 first, but the four cards are reported in rising order.
    EXPECT_THAT(IndexesOf(Body(ASK_CARD_FOURCARD), "four_card_list"), ElementsAre(32, 33, 34, 35));
    Send(ANS_CARD_FOURCARD, {{"user_phase", "MY"}, {"go", true}});
    EXPECT_EQ(Sequence(), "NTF_RACE_START NTF_CARD_ICON");

    Deal(Order(m_floor, m_hand, otherFour));
    // Only the side that holds the four may answer; here that is the other one.
    ExpectRefused(MakeMessage(ANS_CARD_FOURCARD, {{"user_phase", "MY"}, {"go", false}}));
    Send(ANS_CARD_FOURCARD, {{"user_phase", "OTHER"}, {"go", false}});
    EXPECT_EQ(Body(NTF_GAME_RESULT).GetString("game_result_type"), "OTHER_WIN_FOURCARD");
    EXPECT_EQ(Body(NTF_GAME_RESULT).GetLong("delta_money"), 700) << "the two draws multiply nothing";
}

TEST_F(Games, BbucksFromTheFirstTurnPayDoubleEachTimeAndTheThirdWins) {
    // Playing 1 onto 0 and turning up 2 leaves three of a month on the floor. Flips 6 and 10 do
    // the same for plays 5 and 9, while 26 and 30 serve the other side's turns in between.
    Deal(Order(m_floor, m_hand, m_otherHand, {2, 26, 6, 30, 10}));
    for (const auto& [mine, money, others] : {std::tuple(1, 700, 40), {5, 1400, 44}, {9, 2800, 0}}) {
        Play(mine);
        EXPECT_EQ(Body(NTF_RACE_SERIES_BBUCK).GetLong("series_bbuck_money"), money);
        // The third one ends the game, so 0 stands for no reply from the other side.
        if (others)
            Play(others);
    }
    EXPECT_EQ(Body(NTF_GAME_RESULT).GetString("game_result_type"), "MY_WIN_THREE_BBUCK");
    // The three payments add up to 4900, and winning the game adds another 700.
    EXPECT_EQ(HouseData::MyMoney, kPurse + 700 + 1400 + 2800 + 700);

    // My first turn, 32 with flip 26, leaves no three of a month behind. The one made on my second
    // turn is counted but pays nothing.
    Deal(Order(m_floor, m_hand, m_otherHand, {26, 30, 2}));
    for (const int card : {32, 40, 1})
        Play(card);
    EXPECT_EQ(HouseData::RaceOf(kMe).BbuckCount, 1);
    EXPECT_EQ(HouseData::MyMoney, kPurse);
}

TEST_F(Games, WinsOfferMultipliersUntilTheyRunOut) {
    Texts offers;
    std::vector<std::int64_t> winnings;
    for (int game = 0; game < 6; ++game) {
        Finish(GAME_RESULT_TYPE::MY_WIN);
        // Takes the last option offered, which in the first five games is the one that carries the
        // multiplier on.
        offers.emplace_back(std::prev(Body(ASK_GAME_RESULT).end())->key());
        Answer(offers.back());
        winnings.push_back(Body(NTF_NEW_GAME).GetLong("delta_money"));
    }
    EXPECT_THAT(offers, ElementsAre("next_game_multi", "next_game_multi", "next_game_multi", "next_game_multi_continue",
                                    "next_game_multi_continue", "next_game"));
    // The plain 300 is doubled three times, to 2400. The two continued games stay at that level,
    // and then only a plain next game is offered, which brings both counters to 0.
    EXPECT_THAT(winnings, ElementsAre(300, 600, 1200, 2400, 2400, 2400));
    EXPECT_EQ(HouseData::NextGameCount() + HouseData::ContinueNextGameCount(), 0);
}

TEST_F(Games, ALossCanBeVoidedAndADrawKeepsTheLeader) {
    Finish(GAME_RESULT_TYPE::DRAW);
    Answer("next_game");
    Finish(GAME_RESULT_TYPE::OTHER_WIN);
    // Five points at 100 make 500, and the loss is twice that; one draw went before.
    EXPECT_EQ(HouseData::MyMoney, kPurse - 1000);
    EXPECT_THAT(All(ASK_GAME_RESULT), ElementsAre(R"({"next_game":true,"next_game_none":true})"));
    Answer("next_game_none");
    // Choosing next_game_none undoes the payment: both purses are back at their start and the
    // change is 0.
    EXPECT_THAT(All(NTF_NEW_GAME), ElementsAre(R"({"my_money":100000,"other_money":100000,"delta_money":0})"));
    for (int game = 0; game < 3; ++game)
        Finish(GAME_RESULT_TYPE::DRAW);
    // Asking for a multiplier after a draw gives none. The draw counter stands at 3 although there
    // were four draws, so the one before the voided loss no longer counts. The other side still
    // leads from its win.
    Answer("next_game_multi");
    EXPECT_EQ(HouseData::DrawGameCount(), 3);
    EXPECT_EQ(HouseData::NextGameCount(), 0);
    EXPECT_EQ(HouseData::UserPhase, kOther);
}

TEST_F(Games, APlainNextGameAfterADecidedOneResetsTheDrawCounter) {
    Finish(GAME_RESULT_TYPE::DRAW);
    Finish(GAME_RESULT_TYPE::DRAW);
    Finish(GAME_RESULT_TYPE::MY_WIN);
    // Carrying the multiplier on keeps the two draws counted; only the plain choice after the next
    // decided game clears them.
    Answer("next_game_multi");
    EXPECT_EQ(HouseData::DrawGameCount(), 2);
    Finish(GAME_RESULT_TYPE::OTHER_WIN);
    Answer("next_game");
    EXPECT_EQ(HouseData::DrawGameCount(), 0);
}

TEST_F(Games, ADrawShowsThePlayersSheetAsTheWinners) {
    Lay({.captured = {1, 5, 9}, .otherCaptured = {4, 12, 29}});
    // No card has been played, so the points are worked out here before the game ends.
    CardLogicScore::CalcScore();
    m_table.GetHouse().EndGame(GAME_RESULT_TYPE::DRAW);
    m_emitted = m_table.TakeEmitted();
    const JsonDictionary result = Body(NTF_GAME_RESULT);
    // A draw has no winner, so winner_score carries my 3 points and loser_score the other side's
    // 5, although mine are fewer.
    EXPECT_EQ(result.RequireDictionary("winner_score").GetInt("hongdan_score"), 3);
    EXPECT_EQ(result.RequireDictionary("loser_score").GetInt("godori_score"), 5);
}

TEST_F(Games, MoneyStopsAtTheLosersPurseAndAtTheCeiling) {
    JsonDictionary init = GameInitBody(House::kMaxMoney - 100, INT64_MAX);
    // Three points at half of INT64_MAX would overflow, so the payment has to stop at what the
    // loser owns, here INT64_MAX itself. My purse has room for only 100 more and stops at
    // kMaxMoney, which is logged once.
    init["money_per_point"] = INT64_MAX / 2;
    Finish(GAME_RESULT_TYPE::MY_WIN, init);
    EXPECT_EQ(Body(NTF_GAME_RESULT).GetLong("delta_money"), INT64_MAX);
    EXPECT_TRUE(Body(NTF_GAME_RESULT).GetBool("is_allin"));
    EXPECT_EQ(HouseData::MyMoney, House::kMaxMoney);
    EXPECT_EQ(HouseData::OtherMoney, 0);
    EXPECT_THAT(m_log.Take(), ElementsAre(HasSubstr("Over MAX_MONEY. myMoney")));
}

} // namespace
} // namespace Gostop::Testing
