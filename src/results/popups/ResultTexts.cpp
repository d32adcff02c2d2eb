/*
 * Turns a finished game into the texts of the popups. The titles come from chains of tests in
 * which the first match wins. The score texts come from two tables of names and values, Points and
 * Multipliers: SimpleScore multiplies the second into one factor, while DetailItems keeps the
 * entries of both that count. BreakBetweenItems then joins those items into lines, with the caller
 * deciding what fits.
 */
#include "results/popups/ResultTexts.h"

#include "engine/Saturating.h"
#include "host/Text.h"

#include <QRegularExpression>

#include <fmt/ranges.h>

using Gostop::Score;
using enum Gostop::GAME_RESULT_TYPE;

namespace ResultTexts {
namespace {

constexpr int kRecordStreak = 10;

// The name is only a view, so it must refer to text that outlives the item, as the literals here
// do.
struct ScoreItem {
    std::string_view name;
    int value;
};

// The rows stand in the order in which DetailItems shows them. Rows that do not apply stay in with
// 0 and are dropped there, which is also why an unknown brights score can have a placeholder name.
std::vector<ScoreItem> Points(const GameResult& result) {
    const Score& score = result.winnerScore;
    // These two special wins are listed with the whole score, whichever side won by them.
    const auto totalIf = [&](auto mine, auto others) {
        return result.gameResultType == mine || result.gameResultType == others ? score.TotalScore : 0;
    };
    return {{"총통", totalIf(MY_WIN_FOURCARD, OTHER_WIN_FOURCARD)},
            {"세번뻑", totalIf(MY_WIN_THREE_BBUCK, OTHER_WIN_THREE_BBUCK)},
            {BrightsName(score.CapScore).value_or("X광"), score.CapScore},
            {"고도리", score.GodoriScore},
            {"홍단", score.HongDanScore},
            {"청단", score.ChungDanScore},
            {"초단", score.ChoDanScore},
            {"열끗", score.TenScore},
            {"띠", score.TeeScore},
            {"피", score.PeeScore},
            {"고", score.GoScore}};
}

std::vector<ScoreItem> Multipliers(const Score& score) {
    return {{"다음판", score.NextGameMulti}, {"나가리", score.DrawGameMulti}, {"고", score.GoMulti},
            {"흔들기", score.ShakeMulti},    {"미션", score.MissionMulti},    {"광박", score.CapBakMulti},
            {"멍박", score.TenBakMulti},     {"피박", score.PeeBakMulti},     {"고박", score.GoBakMulti}};
}

} // namespace

std::optional<std::string_view> BrightsName(int capScore) {
    switch (capScore) {
    case 2: return "비삼광";
    case 3: return "삼광";
    case 4: return "사광";
    case 15: return "오광";
    default: return std::nullopt;
    }
}

// The order decides between titles that would all fit. An all-in win of 250 points against a best
// of 300 sets no record, and with a short streak it gets the big-score title, not the all-in one.
std::string_view WinTitle(const GameResult& result, const RecordUserInfo& record) {
    const int score = result.winnerScore.TotalScore;
    if (result.gameResultType == MY_WIN_THREE_BBUCK)
        return "세번뻑 승리!";
    if (result.gameResultType == MY_WIN_FOURCARD)
        return "총통 승리!";
    // Strictly greater, so a tie with the old best is no new record here, although the popup's
    // best-score badge accepts a tie.
    if (score >= kRecordScore && score > record.TotalWinScore)
        return "최고 신기록 승리!";
    if (record.WinningStreak >= kRecordStreak && record.WinningStreak > record.TotalWinningStreak)
        return "최고 연속 승리!";
    if (score >= kBigScore)
        return "대박 승리!";
    if (result.isAllin)
        return "올인 승리!";
    return RecordUserInfo::TodayFirstWin() ? "오늘 첫 승리!" : "승리!";
}

std::string_view LoseTitle(const GameResult& result) {
    if (result.gameResultType == OTHER_WIN_THREE_BBUCK)
        return "세번뻑 패배!";
    if (result.gameResultType == OTHER_WIN_FOURCARD)
        return "총통 패배!";
    // A big score outranks both the reversal and the all-in title.
    if (result.winnerScore.TotalScore >= kBigScore)
        return "쓰라린 패배!";
    if (result.winnerScore.GoBakMulti > 1)
        return "역전 패배!";
    return result.isAllin ? "올인 패배!" : "패배!";
}

std::string PlusMoney(std::string_view amount) {
    // Matches each run of characters that are neither digits nor spaces. In "+3만 5000" the plus
    // sign and 만 are made smaller, while 3 and 5000 keep their size.
    static const QRegularExpression words(R"(([^\d\s]+))");
    return Host::ToQString(amount).replace(words, R"(<size=90%>\1</size>)").toStdString();
}

std::string SimpleScore(const Score& score) {
    // Saturates in 64 bits, so that many multipliers cannot overflow. Only the factor is computed
    // here; the total is the one stored in the score.
    std::int64_t multiple = 1;
    for (const ScoreItem& item : Multipliers(score))
        multiple = Gostop::SaturatingMul(multiple, std::int64_t{item.value});
    return multiple > 1 ? fmt::format("{0}점 x {1}배 = 총 {2}점", score.BasicScore, multiple, score.TotalScore)
                        : fmt::format("{0}점 = 총 {1}점", score.BasicScore, score.TotalScore);
}

// Three points for 홍단, two for 피 and a 흔들기 of 2 give the lines "홍단3점", "+피2점" and "x흔들기2배". The
// first multiplier goes without its x only when there are no points before it.
std::vector<std::vector<std::string>> DetailItems(const GameResult& result) {
    std::vector<std::string> points;
    for (const auto& [name, value] : Points(result))
        if (value > 0)
            points.push_back(fmt::format("{0}{1}{2}점", points.empty() ? "" : "+", name, value));
    std::vector<std::string> multipliers;
    for (const auto& [name, value] : Multipliers(result.winnerScore))
        if (value > 1)
            multipliers.push_back(
                fmt::format("{0}{1}{2}배", points.empty() && multipliers.empty() ? "" : "x", name, value));
    std::vector<std::vector<std::string>> lines{std::move(points), std::move(multipliers)};
    // An empty list would become a blank line in BreakBetweenItems.
    std::erase_if(lines, [](const auto& line) { return line.empty(); });
    return lines;
}

std::string BreakBetweenItems(const std::vector<std::vector<std::string>>& lines,
                              const std::function<bool(std::string_view line)>& fits) {
    std::vector<std::string> shown;
    for (const std::vector<std::string>& items : lines) {
        std::string line;
        for (const std::string& item : items) {
            // An item too wide even for a line of its own is still placed there, since a break
            // before it would only add an empty line.
            if (!line.empty() && !fits(line + item))
                shown.push_back(std::exchange(line, {}));
            line += item;
        }
        shown.push_back(line);
    }
    return fmt::format("{}", fmt::join(shown, "\n"));
}

} // namespace ResultTexts
