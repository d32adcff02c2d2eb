/*
 * Checks points, multipliers, announcements, the go or stop question and the gukjin, card 32,
 * which can count as an animal or as junk. A test lays out a position with GameFixture, then
 * either calls the scoring code directly or plays cards and reads the messages. All, Body and
 * Sequence look only at what the latest call emitted, so they must be read before the next move.
 * State such as GoCount is written into HouseData after Lay, to avoid playing up to it.
 */
#include "engine/GameFixture.h"
#include "engine/rules/CardLogicScore.h"

namespace Gostop::Testing {
namespace {

using Scoring = GameFixture;

// Nine cards worth one each, one short of the ten that score the first junk point.
const Indexes kNineJunk{2, 3, 6, 7, 10, 11, 14, 15, 18};

Indexes operator+(Indexes a, const Indexes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Scoring, PointsAndPenalties) {
    // Basic is the sum of the sets; total adds the multipliers. Six ribbons with two sets give 3 +
    // 3 + 2 = 8. Seven animals double their own 3 points to 6. Five brights double against an
    // opponent without a bright. Card 48 counts three, so nine junk and 48 make twelve, worth 3
    // points; they double against 41, 47, 49 and 19, worth seven, but not once 22 makes it eight.
    // An opponent with no junk at all causes no doubling.
    const struct {
        const char* what;
        Indexes mine, others;
        int basic, total;
    } cases[] = {
        {"two brights", {0, 8}, {}, 0, 0},
        {"three brights", {0, 8, 28}, {44}, 3, 3},
        {"three with the rain", {0, 8, 44}, {40}, 2, 2},
        {"four with the rain", {0, 8, 28, 44}, {40}, 4, 4},
        {"five, against none", {0, 8, 28, 40, 44}, {}, 15, 30},
        {"four animals", {16, 20, 24, 32}, {}, 0, 0},
        {"godori among five animals", {4, 12, 29, 16, 20}, {}, 6, 6},
        {"seven animals", {4, 12, 16, 20, 24, 32, 36}, {}, 3, 6},
        {"red poems", {1, 5, 9}, {}, 3, 3},
        {"blue and grass ribbons", {21, 33, 37, 13, 17, 25}, {}, 8, 8},
        {"the rain ribbon is in no set", {13, 17, 46}, {}, 0, 0},
        {"nine junk", kNineJunk, {19}, 0, 0},
        {"ten junk, against none", kNineJunk + Indexes{19}, {}, 1, 1},
        {"twelve junk, against seven", kNineJunk + Indexes{48}, {41, 47, 49, 19}, 3, 6},
        {"twelve junk, against eight", kNineJunk + Indexes{48}, {41, 47, 49, 19, 22}, 3, 3},
    };
    for (const auto& each : cases) {
        Lay({.captured = each.mine, .otherCaptured = each.others, .otherHand = {}});
        CardLogicScore::CalcScore();
        EXPECT_EQ(HouseData::RaceOf(kMe).Score.BasicScore, each.basic) << each.what;
        EXPECT_EQ(HouseData::RaceOf(kMe).Score.TotalScore, each.total) << each.what;
    }
}

TEST_F(Scoring, MultipliersCompoundAndSaturate) {
    // The base is 3 points for the red poems. Each go adds a point, and from the third on each
    // also doubles: five goes and two shakes give (3 + 5) * 8 * 4 = 256. Carried games double too,
    // but up to a ceiling, as 5 and 5 give only 64. Forty goes would overflow, so the result stays
    // at INT32_MAX.
    const struct {
        int goes, shakes, draws, nextGames, total;
    } cases[] = {{2, 0, 0, 0, 5},     {3, 0, 0, 0, 6 * 2},     {5, 2, 0, 0, 8 * 8 * 4},
                 {0, 0, 2, 1, 3 * 8}, {0, 0, 5, 5, 3 * 8 * 8}, {40, 3, 0, 0, INT32_MAX}};
    Lay({.captured = {1, 5, 9}});
    for (const auto& each : cases) {
        Score score;
        // CalcTotalScore works on the points stored here, so this call has to come first.
        score.CalcBasicScore(kMe, each.goes);
        EXPECT_EQ(
            score.CalcTotalScore(kMe, {.GoCount = each.goes, .ShakeCount = each.shakes}, each.draws, each.nextGames),
            each.total);
    }
}

TEST_F(Scoring, WarningsAndCombinationsAreAnnouncedOnce) {
    Lay({.floor = {13, 9, 44, 20},
         .hand = {12, 10, 36},
         .flips = {45, 24, 16},
         .captured = {4, 0, 28, 1, 5},
         .otherHand = {38, 39}});
    // 12 takes 13, and the flipped 45 takes 44. That gives two godori birds, and the rain bright
    // as the third bright; the two red poems were there from the start.
    Play(12);
    EXPECT_THAT(All(NTF_RACE_MADE), ElementsAre(R"({"user_phase":"MY","made_type":"WARN_GODORI"})",
                                                R"({"user_phase":"MY","made_type":"WARN_HONGDAN"})",
                                                R"({"user_phase":"MY","made_type":"CAP_BE_THREE"})"));
    Play(38);
    EXPECT_THAT(All(NTF_RACE_MADE), IsEmpty());
    Play(10);
    // 10 takes the ribbon 9 and completes the set. The godori warning still holds but is not sent
    // again, and the red poem warning is cleared.
    EXPECT_THAT(All(NTF_RACE_MADE), ElementsAre(R"({"user_phase":"MY","made_type":"HONGDAN"})"));
    EXPECT_FALSE(HouseData::RaceOf(kMe).WarnHongdan);
}

TEST_F(Scoring, NoSetWarningWhileTheOpponentHoldsTheThirdCard) {
    // Each position concerns just one of the two sets, so the combined answer belongs to that set.
    const auto warns = [this](const Position& position) {
        Lay(position);
        return CardUtil::IsWarnGODORI(kMe) || CardUtil::IsWarnHONGDAN(kMe);
    };
    EXPECT_TRUE(warns({.floor = {29}, .captured = {4, 12}}));
    EXPECT_TRUE(warns({.captured = {4, 12}})) << "the third card is in the draw pile";
    // Only a captured third card rules the set out. In the opponent's hand it still leaves the
    // warning standing.
    EXPECT_TRUE(warns({.captured = {1, 5}, .otherHand = {9}}));
    EXPECT_FALSE(warns({.captured = {4, 12}, .otherCaptured = {29}}));
    EXPECT_FALSE(warns({.captured = {1, 5}, .otherCaptured = {9}}));
    EXPECT_FALSE(warns({.captured = {4, 12, 29}})) << "a set made is no warning";
}

TEST_F(Scoring, ThreeBrightsStayOnTheSheetWhileTheOpponentsSetIsAnnounced) {
    Lay({.floor = {9, 20},
         .hand = {36, 37},
         .flips = {4, 12},
         .captured = {0, 28, 40},
         .otherCaptured = {1, 5},
         .otherHand = {10, 45}});
    Play(36);
    // 10 takes 9 and gives the opponent the red poems. This one play sends two score updates, and
    // neither may lose my three points for brights.
    Play(10);
    ASSERT_EQ(All(NTF_UPDATE_SCORE).size(), 2u);
    for (const std::string& text : All(NTF_UPDATE_SCORE))
        EXPECT_EQ(JsonDictionary::Parse(text)->RequireDictionary("my_score").GetInt("cap_score"), 3);
}

// Playing 28 makes four brights and, with the red poems, seven points.
const Position kAboutToScore{.floor = {30, 20, 18},
                             .hand = {28, 36, 37},
                             .flips = {4, 12, 24, 35},
                             .captured = {0, 8, 40, 1, 5, 9},
                             .otherCaptured = {44}};

TEST_F(Scoring, AGoRaisesTheBarAndAStopWins) {
    Lay(kAboutToScore);
    Play(28);
    EXPECT_THAT(All(ASK_RACE_GOSTOP),
                ElementsAre(R"({"user_phase":"MY","stop_money":700,"go_count":1,"is_allin":false})"));
    Go(true);
    // Seven points and one for the go make 8, the bar that the next question has to pass.
    EXPECT_EQ(HouseData::RaceOf(kMe).LastGoScore, 8);
    Play(45);
    Play(36);
    // Neither 36 nor the flipped 24 captures anything, so the score stays at 8 and no question
    // comes.
    EXPECT_THAT(All(ASK_RACE_GOSTOP), IsEmpty());

    Lay(kAboutToScore);
    Play(28);
    Go(false);
    EXPECT_EQ(Sequence(), "NTF_UPDATE_SCORE NTF_RACE_GOSTOP NTF_UPDATE_SCORE NTF_ROOM_INFO NTF_UPDATE_MONEY "
                          "NTF_GAME_RESULT ASK_GAME_RESULT");
    EXPECT_EQ(Body(NTF_GAME_RESULT).GetLong("my_money"), kPurse + 700);
}

TEST_F(Scoring, TheQuestionQuotesTheGoPenalty) {
    Lay(kAboutToScore, GameInitBody(kPurse, 1400));
    HouseData::RaceOf(kOther).GoCount = 1;
    Play(28);
    // The opponent has called a go and loses, so 7 points at 100 each double to 1400. That is the
    // whole of the opponent's purse, hence is_allin.
    EXPECT_THAT(All(ASK_RACE_GOSTOP),
                ElementsAre(R"({"user_phase":"MY","stop_money":1400,"go_count":1,"is_allin":true})"));
    Go(false);
    EXPECT_EQ(Body(NTF_GAME_RESULT).RequireDictionary("winner_score").GetInt("gobak_multi"), 2);
    EXPECT_THAT(All(ASK_GAME_RESULT), ElementsAre(R"({"next_game":true})"));
}

TEST_F(Scoring, TheLastCardStopsByItselfOrDraws) {
    Position position = kAboutToScore;
    // With no card left after 28 the winner could not play on, so the engine answers the question
    // itself with a stop.
    position.hand = {28};
    Lay(position);
    Play(28);
    EXPECT_THAT(All(NTF_RACE_GOSTOP), ElementsAre(R"({"user_phase":"MY","go":false,"go_count":0,"is_allin":false})"));
    EXPECT_EQ(Body(NTF_GAME_RESULT).GetString("game_result_type"), "MY_WIN");

    // Neither 0 nor the flipped 4 matches, both hands are empty and nobody has scored.
    Lay({.floor = {20}, .hand = {0}, .flips = {4}, .otherHand = {}});
    Play(0);
    EXPECT_EQ(Body(NTF_GAME_RESULT).GetString("game_result_type"), "DRAW");
}

TEST_F(Scoring, TheGukjinIsOfferedWhenItWouldReachAGo) {
    // Five points from godori, and nine junk that the gukjin would make eleven.
    const Position position{
        .floor = {33, 20}, .hand = {32, 36}, .flips = {0}, .captured = kNineJunk + Indexes{4, 12, 29}};
    for (const bool isMove : {true, false}) {
        Lay(position);
        Play(32);
        EXPECT_EQ(m_emitted.back().Id, ASK_CARD_GUKJIN_MOVE);
        // Until the answer arrives the card is captured but does not count as junk.
        EXPECT_EQ(CardAt(32).Pee(), CARD_PEE_TYPE::NONE);
        SendOnTurn(ANS_CARD_GUKJIN_MOVE, {{"gukjin_move", isMove}});
        EXPECT_EQ(CardAt(32).DeckIndex, isMove ? DECK_INDEX::MY_EAT_PEE : DECK_INDEX::MY_EAT_TEN);
        EXPECT_EQ(HouseData::RaceData.GukjinMoved, isMove ? GUKJIN_TYPE::MOVED : GUKJIN_TYPE::FIXED);
        // As junk it makes eleven, worth 2 points, and 5 + 2 = 7 allows a go. As an animal it
        // leaves 5 points and the turn passes.
        EXPECT_EQ(m_emitted.back().Id, isMove ? ASK_RACE_GOSTOP : NTF_RACE_START);
    }
}

TEST_F(Scoring, TheGukjinIsOfferedAgainstAJunkPenaltyOnlyAfterAGo) {
    for (const int goes : {0, 1}) {
        Lay({{33, 20}, {32, 36}, {0}, {19}, kNineJunk + Indexes{41}});
        HouseData::RaceOf(kOther).GoCount = goes;
        Play(32);
        EXPECT_EQ(std::ssize(All(ASK_CARD_GUKJIN_MOVE)), goes);
    }
}

TEST_F(Scoring, TheGukjinIsFixedWhenItsHolderCannotPayJunk) {
    // 0 paired with the flipped 1 claims a junk, but the opponent has captured only the gukjin. It
    // becomes fixed instead of serving as payment.
    Lay({.floor = {20}, .hand = {0, 36}, .flips = {1}, .otherCaptured = {32}});
    Play(0);
    EXPECT_EQ(HouseData::RaceData.GukjinMoved, GUKJIN_TYPE::FIXED);
}

TEST_F(Scoring, TheLosersGukjinMovesToEscapeTheJunkPenalty) {
    Lay({{20}, {36, 37}, {0}, kNineJunk + Indexes{19, 4, 12, 29, 22}, {32, 41, 47, 49}});
    Play(36);
    // Godori and eleven junk make 7 points, doubled to 14 while the opponent's junk is worth six.
    // The quote already counts the gukjin as two more junk, which makes eight and lifts the
    // doubling, so it is 700. The card itself moves only at the stop.
    EXPECT_EQ(Body(ASK_RACE_GOSTOP).GetLong("stop_money"), 700);
    EXPECT_EQ(CardAt(32).DeckIndex, DECK_INDEX::OTHER_EAT_TEN);
    EXPECT_EQ(HouseData::RaceOf(kMe).Score.TotalScore, 14);
    Go(false);
    EXPECT_EQ(Body(NTF_CARD_GUKJIN_MOVE).GetString("user_phase"), "OTHER");
    EXPECT_EQ(Body(NTF_GAME_RESULT).GetLong("delta_money"), 700);
}

} // namespace
} // namespace Gostop::Testing
