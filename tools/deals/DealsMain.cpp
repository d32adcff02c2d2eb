// gostop-deals: writes a list of arranged deals, or measures the game that the shipped lists make. See docs/balance.md.
#include "Game/Bot/BalanceTanManager.h"
#include "Game/Data/GameData.h"
#include "app/CommandLine.h"
#include "deals/Career.h"
#include "deals/DealGenerator.h"
#include "engine/GostopRandom.h"
#include "engine/ParseNumber.h"
#include "host/App.h"

#include <QTemporaryDir>

using namespace Gostop;

namespace {

// Turns a value that did not parse into a command line error, so callers can use the result
// without a check.
template <class T>
T Required(std::optional<T> value, const char* complaint) {
    if (!value)
        throw CommandLine::Error(complaint);
    return *value;
}

int Number(const QCommandLineParser& parser, const char* option) {
    const auto number = ParseNumber<int>(parser.value(option).toStdString());
    // An empty optional compares as less than any number, so text that is no number fails the test
    // just as 0 and negative numbers do, and all of them end in the same complaint.
    return Required(number > 0 ? number : std::nullopt, "--seed, --count and --levels take a whole number above 0");
}

void Generate(BALANCE_TAN_TYPE list, int count) {
    std::vector<std::string> lines;
    // The loop keeps the whole returned list alive, though it names only its TAN member.
    for (const BalanceTanData& deal : DealGenerator(list).Generate(count).TAN)
        lines.push_back(deal.ToJson().ToString());
    // Doubled braces print as single ones. The separator stands only between deals, so the last
    // has no comma after it and the output is one JSON object.
    fmt::print("{{\"TAN\":[\n{0}\n]}}\n", fmt::join(lines, ",\n"));
}

void Measure(DIFFICULTY_LEVEL difficulty, int careers, int lastLevel) {
    GameData::SettingData().DifficultyLevel.SetValue(difficulty);
    BalanceTanManager::Instance()->LoadLocalTanData();
    // One Career plays all the runs, so its tallies are sums over them.
    Career career(lastLevel);
    for (int played = 0; played < careers; ++played)
        career.Play();
    fmt::print("level  games  won %  arranged %  points  revives\n");
    // Games, points and revives are means per career, but the percentages are shares of the
    // level's games: with 1000 careers and 12500 games at a level, it prints 12.5 games. As a
    // double it keeps the divisions from truncating.
    const double runs = careers;
    for (int level = 1; const Career::LevelTally& tally : career.Levels())
        fmt::print("{:5} {:6.1f} {:6.1f} {:11.1f} {:7.0f} {:8.2f}\n", level++, tally.games / runs,
                   100.0 * tally.wins / tally.games, 100.0 * tally.arrangedDeals / tally.games, tally.points / runs,
                   tally.revives / runs);
}

int Run(const CommandLine& commandLine) {
    const QCommandLineParser& parser = commandLine.Parser();
    // Declared before the app, so the folder is removed only after the app that keeps its data
    // there is gone.
    const QTemporaryDir scratch;
    Host::Options options = commandLine.GameOptions(true);
    options.dataDir = scratch.path().toStdString();
    options.offscreen = true;
    options.seed = Number(parser, "seed");
    const Host::App app(options);
    // GostopRandom is seeded as well as the app, and before any game is played, so that draws from
    // either follow --seed.
    GostopRandom::Instance().SetSeed(*options.seed);
    GameData::Init();

    const auto list = ParseEnum<BALANCE_TAN_TYPE>(parser.value("generate").toStdString());
    const auto difficulty = ParseEnum<DIFFICULTY_LEVEL>(parser.value("measure").toStdString());
    // A valid list wins when both options are given. Anything else falls through to Measure, where
    // a missing difficulty raises the complaint that names both.
    if (list && IsEnumMember(*list))
        Generate(*list, Number(parser, "count"));
    else
        Measure(Required(difficulty, "--generate takes a list, --measure a difficulty"), Number(parser, "count"),
                Number(parser, "levels"));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The defaults are text and pass through the same check in Number as typed values.
    CommandLine commandLine("gostop-deals", "Makes the arranged deals, and measures the game that they give.",
                            {{"generate", "Prints a list of deals: NormalLevel or LowLevel.", "LIST"},
                             {"measure", "Prints each level's figures: Low, Middle or High.", "DIFFICULTY"},
                             {"count", "How many deals, or careers (default: 1000).", "N", "1000"},
                             {"levels", "How far a career goes (default: 50).", "N", "50"},
                             {"seed", "The seed of every shuffle and choice (default: 1).", "N", "1"}});
    return commandLine.Run(argc, argv, [&] { return Run(commandLine); });
}
