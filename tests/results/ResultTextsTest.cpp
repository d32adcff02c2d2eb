/*
 * Checks the texts of the result popup: the score detail and its line breaks, the sum, the money
 * markup and the title. `DetailItems` gives groups of items, and `BreakBetweenItems` joins them
 * into lines with the help of a test for whether a line fits. The titles depend on the order in
 * which their conditions are tried.
 */
#include "results/popups/ResultTexts.h"

#include "support/AppTest.h"

using namespace ResultTexts;
using Gostop::Score;
using enum Gostop::GAME_RESULT_TYPE;

namespace {

using ResultTextsTest = AppTest;

// Fills in just the fields the texts are tested on; the rest keep their defaults.
GameResult Game(Gostop::GAME_RESULT_TYPE type, Score score, bool isAllin = false) {
    GameResult result;
    result.gameResultType = type;
    result.winnerScore = score;
    result.isAllin = isAllin;
    return result;
}

// The points on one line and the multipliers on a second, however long.
std::string DetailScore(const GameResult& result) {
    return BreakBetweenItems(DetailItems(result), [](std::string_view) { return true; });
}

TEST_F(ResultTextsTest, TheDetailBreaksItsLineOnlyBeforeAMultiplier) {
    // When there are no points, the multipliers start the text with neither a break nor a leading
    // x. The longest case fills `Score` by position, so reordering its members would change what
    // that case means.
    const std::pair<GameResult, std::string_view> cases[] = {
        {Game(MY_WIN, {.CapScore = 3, .PeeScore = 2, .GoScore = 1, .GoMulti = 2, .MissionMulti = 2}),
         "삼광3점+피2점+고1점\nx고2배x미션2배"},
        {Game(MY_WIN, {.CapScore = 2, .GodoriScore = 5}), "비삼광2점+고도리5점"},
        {Game(OTHER_WIN_FOURCARD, {.TotalScore = 7}), "총통7점"},
        {Game(MY_WIN_THREE_BBUCK, {.TotalScore = 7, .CapScore = 9}), "세번뻑7점+X광9점"},
        {Game(MY_WIN, {.GoBakMulti = 2, .NextGameMulti = 4}), "다음판4배x고박2배"},
        {Game(MY_WIN, {0, 0, 15, 5, 1, 3, 3, 3, 2, 4, 6, 16, 4, 2, 2, 2, 2, 8, 8, 5}),
         "오광15점+고도리5점+홍단3점+청단3점+초단3점+열끗1점+띠2점+피4점+고6점\n"
         "x다음판8배x나가리8배x고16배x흔들기4배x미션5배x광박2배x멍박2배x피박2배x고박2배"},
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ(DetailScore(result), text);
}

TEST_F(ResultTextsTest, ALineThatIsFullBreaksBeforeTheNextItem) {
    // Length is counted in UTF-8 bytes, three for a Hangul syllable. The first two items take 10 +
    // 8 = 18 bytes and fit below 22; the third would make 27 and moves to the next line. The
    // multipliers begin a new line in any case.
    const auto shorterThan = [](std::size_t bytes) {
        return [bytes](std::string_view line) { return line.size() < bytes; };
    };
    const std::vector<std::vector<std::string>> lines = {{"열끗2점", "+띠1점", "+피14점"}, {"x고4배", "x피박2배"}};
    EXPECT_EQ(BreakBetweenItems(lines, shorterThan(22)), "열끗2점+띠1점\n+피14점\nx고4배x피박2배");
    // An item wider than the line stands alone on it, whole.
    EXPECT_EQ(BreakBetweenItems(lines, shorterThan(2)), "열끗2점\n+띠1점\n+피14점\nx고4배\nx피박2배");
}

TEST_F(ResultTextsTest, TheSumShowsAMultipleOnlyAboveOneAndHoldsALargeOne) {
    EXPECT_EQ(SimpleScore({.TotalScore = 7, .BasicScore = 7}), "7점 = 총 7점");
    // 2^20 times 2^12 is 2^32, one more than an unsigned 32-bit number holds. The total is printed
    // as given, not worked out from the product.
    EXPECT_EQ(SimpleScore({.TotalScore = 9, .BasicScore = 7, .GoMulti = 1 << 20, .ShakeMulti = 1 << 12}),
              "7점 x 4294967296배 = 총 9점");
    EXPECT_EQ(PlusMoney("+1억 2000만냥"), "<size=90%>+</size>1<size=90%>억</size> 2000<size=90%>만냥</size>");
}

TEST_F(ResultTextsTest, TheFirstTitleThatHoldsIsTaken) {
    struct Case {
        GameResult result;
        int bestScore, streak, bestStreak;
        std::string_view title;
    };
    // Neighbouring rows mark the limits. A score record takes at least 50 points and must beat the
    // old best, so 200 against 200 is none. A streak title takes 10 wins and a new best. From 200
    // points a win gets the big title, ahead of the all-in one.
    const Case cases[] = {
        {Game(MY_WIN_THREE_BBUCK, {.TotalScore = 500}), 0, 10, 0, "세번뻑 승리!"},
        {Game(MY_WIN_FOURCARD, {.TotalScore = 500}), 0, 10, 0, "총통 승리!"},
        {Game(MY_WIN, {.TotalScore = 50}), 49, 10, 9, "최고 신기록 승리!"},
        {Game(MY_WIN, {.TotalScore = 200}), 200, 10, 9, "최고 연속 승리!"},
        {Game(MY_WIN, {.TotalScore = 200}, true), 200, 10, 10, "대박 승리!"},
        {Game(MY_WIN, {.TotalScore = 199}, true), 199, 9, 0, "올인 승리!"},
        {Game(MY_WIN, {.TotalScore = 49}), 0, 1, 0, "오늘 첫 승리!"},
        {Game(OTHER_WIN_THREE_BBUCK, {.TotalScore = 200}), 0, 0, 0, "세번뻑 패배!"},
        {Game(OTHER_WIN_FOURCARD, {.TotalScore = 200}), 0, 0, 0, "총통 패배!"},
        {Game(OTHER_WIN, {.TotalScore = 200, .GoBakMulti = 2}), 0, 0, 0, "쓰라린 패배!"},
        {Game(OTHER_WIN, {.TotalScore = 199, .GoBakMulti = 2}, true), 0, 0, 0, "역전 패배!"},
        {Game(OTHER_WIN, {.TotalScore = 199}, true), 0, 0, 0, "올인 패배!"},
        {Game(OTHER_WIN, {.TotalScore = 199}), 0, 0, 0, "패배!"},
    };
    for (const auto& [result, bestScore, streak, bestStreak, title] : cases) {
        RecordUserInfo record;
        record.TotalWinScore = bestScore;
        record.WinningStreak = streak;
        record.TotalWinningStreak = bestStreak;
        EXPECT_EQ(result.IsWin() ? WinTitle(result, record) : LoseTitle(result), title);
    }
    // The flag is shared by all records, so it is cleared after the table, where one row still
    // expects the title for the day's first win.
    RecordUserInfo::SetTodayFirstWin(false);
    EXPECT_EQ(WinTitle(Game(MY_WIN, {.TotalScore = 7}), {}), "승리!");
}

} // namespace
