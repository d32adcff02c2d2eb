// How many whole games the engine plays in a second with every message serialised, and how that compares with
// merely parsing the same messages.
#include "engine/RandomPlay.h"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <cmath>
#include <map>

using namespace Gostop;
using namespace Gostop::Testing;

namespace {

constexpr int kGames = 200;
constexpr std::uint64_t kSeed = 2024;
constexpr int kRounds = 7;
constexpr double kRoundSeconds = 0.5;

// Random games are recorded once, so that the players' thinking is not part of the measurement.
struct Recording {
    Messages moves;
    Messages emitted;
};

Recording Record() {
    Recording recording;
    EngineTable table(kSeed);
    RandomPlayer player(kSeed);
    for (int games = 0; games < kGames;) {
        const Message& move = recording.moves.emplace_back(player.NextMove());
        const Messages emitted = table.Send(move);
        player.Hear(emitted);
        std::ranges::copy(emitted, std::back_inserter(recording.emitted));
        games += move.Id == LOGIC_MSG::ANS_GAME_RESULT ? 1 : 0;
    }
    return recording;
}

void Play(benchmark::State& state, const Messages& moves) {
    for (auto _ : state) {
        EngineTable table(kSeed);
        for (const Message& move : moves)
            benchmark::DoNotOptimize(table.Send(move));
    }
}

void Parse(benchmark::State& state, const Messages& emitted) {
    for (auto _ : state)
        for (const Message& message : emitted)
            benchmark::DoNotOptimize(boost::json::parse(message.Text));
}

// Keeps the processor time that one game takes in each run of each benchmark.
class SecondsPerGame : public benchmark::BenchmarkReporter, public std::map<std::string, std::vector<double>> {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            (*this)[run.run_name.function_name].push_back(run.cpu_accumulated_time /
                                                          static_cast<double>(run.iterations * kGames));
    }
};

// Nothing to show for a benchmark left out by --benchmark_filter.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? std::nan("") : values[values.size() / 2];
}

} // namespace

// The two take turns, so that both meet the same machine however busy it is, and each ratio compares neighbours.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Recording recording = Record();
    for (int round = 0; round < kRounds; ++round) {
        benchmark::RegisterBenchmark("play", Play, recording.moves)->MinTime(kRoundSeconds);
        benchmark::RegisterBenchmark("parse", Parse, recording.emitted)->MinTime(kRoundSeconds);
    }
    SecondsPerGame seconds;
    benchmark::RunSpecifiedBenchmarks(&seconds);
    const std::vector<double>& play = seconds["play"];
    const std::vector<double>& parse = seconds["parse"];
    std::vector<double> ratios;
    for (std::size_t round = 0; round < std::min(play.size(), parse.size()); ++round)
        ratios.push_back(play[round] / parse[round]);

    fmt::print("engine_games_per_second: {:.0f}\n", 1 / Median(play));
    fmt::print("engine_ms_per_game: {:.3f}\n", 1000 * Median(play));
    fmt::print("engine_parse_ms_per_game: {:.3f}\n", 1000 * Median(parse));
    fmt::print("engine_cost_over_parse: {:.2f}\n", Median(ratios));
}
