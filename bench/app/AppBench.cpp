// How quickly the whole game starts, draws and plays, and what it costs in memory and while it waits. It needs a
// display. Each measurement has a process of its own; name some as arguments to take only those, after `--size WxH`
// for a window of another size than the phone's 540x960.
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/effects/EffectLayer.h"
#include "Sitting.h"
#include "host/Clock.h"
#include "host/scene/Scenes.h"
#include "journeys/Deal.h"

#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>

using namespace std::chrono_literals;

namespace {

using Wall = std::chrono::steady_clock;
using Path = std::filesystem::path;
using enum Sitting::Mode;

constexpr int kLaunches = 5;
constexpr int kDrawnGames = 10;
constexpr int kTimedGames = 50;
constexpr int kSettledGame = 100;
constexpr int kLastGame = 1000;
// The long run draws only now and then, which is enough to fill every cache of pictures.
constexpr int kFramesBetweenDraws = 200;
// What a player takes to choose a card or read a page, and longer than a whole gust of the title's leaves and the rest
// after it, so that a screen that moves now and then is measured over all that it does.
constexpr auto kThinkingTime = 30s;
// The longest show that a screen puts on as it opens: the coins and fireworks of a win.
constexpr auto kEntranceTime = 8s;
// The random player wins the games of a new player, so the loss and the draw are dealt once a win has been seen.
constexpr int kWaitedGames = 6;
constexpr std::string_view kLevelUpCaption = "새로운 상대가 찾아왔어요";
// The window of a phone, which the bars are set for.
constexpr QSize kPhoneWindow{540, 960};

// The parent tells its child when it was started, and the child answers in a file, since the game logs to the console.
struct Errand {
    Path dataDir;
    Wall::time_point launchTime;
    QSize windowSize;
};
using Figures = std::map<std::string, double>;

double MillisecondsSince(Wall::time_point start) {
    return std::chrono::duration<double, std::milli>(Wall::now() - start).count();
}

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Of this thread alone, which a busy machine slows down but does not stretch.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMiB() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() / (1 << 20);
}

double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

std::string Stage() {
    using enum Gostop::LOGIC_MSG;
    const auto message = FromLogic::Instance()->CurrentHouseMsg().Msg;
    if (message == ASK_GAME_RESULT || message == NTF_NEW_GAME)
        return "results";
    for (const char* effect : {"awaitedEffect", "freeEffect"})
        if (EffectLayer::Instance()->findChild<QQuickItem*>(effect)->isVisible())
            return "effects";
    return Sitting::IsDealing() ? "deal" : "turns";
}

// The virtual clock moves only through the game's own waits, so it tells how long those are.
Figures FixedWaits(const Errand& errand) {
    Sitting(errand.dataDir, errand.windowSize, Offscreen).PlayUntil(Sitting::IsDealing);
    Sitting again(errand.dataDir, errand.windowSize, Offscreen);
    again.PlayUntil(Sitting::IsDealing);
    return {{"waits", Host::Clock::Time() * 1000}};
}

Figures Relaunch(const Errand& errand) {
    const Sitting sitting(errand.dataDir, errand.windowSize, RealTime);
    sitting.RunUntil(Host::Scenes::Active);
    const double firstFrame = MillisecondsSince(errand.launchTime);
    sitting.RunUntil(Sitting::IsDealing);
    return {{"frame", firstFrame}, {"deal", MillisecondsSince(errand.launchTime)}};
}

// Every frame is timed from the tap before it to its arrival on the display, the first use of each picture included.
// The game and the software renderer share the main thread, so its processor time is what the frame cost the game
// itself, whatever else the machine is doing.
Figures Frames(const Errand& errand) {
    Sitting sitting(errand.dataDir, errand.windowSize, Stepped);
    sitting.PlayUntil([&] { return sitting.Draw() && Sitting::IsDealing(); });
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, std::vector<double>> costs;
    // The first result draws the sheet and the game's cards for the first time; later frames use what is drawn.
    Figures slowest{{"frame_ms_first_result", 0},
                    {"frame_ms_max_after_first_game", 0},
                    {"frame_cpu_ms_first_result", 0},
                    {"frame_cpu_ms_max_after_first_game", 0}};
    int resultsOpened = 0;
    std::string lastStage;
    double memory = 0;
    while (Sitting::GamesPlayed() < kDrawnGames || !Sitting::IsDealing()) {
        const std::optional<QPoint> tap = sitting.Glance();
        const auto start = Wall::now();
        const double startCost = ThreadMilliseconds();
        sitting.Advance(tap);
        const bool isShown = sitting.Draw();
        const double time = MillisecondsSince(start);
        if (isShown) {
            const double cost = ThreadMilliseconds() - startCost;
            const std::string stage = Stage();
            resultsOpened += stage == "results" && lastStage != "results" ? 1 : 0;
            lastStage = stage;
            times[stage].push_back(time);
            costs[stage].push_back(cost);
            const bool isFirstResult = resultsOpened == 1 && stage == "results";
            if (isFirstResult || resultsOpened > 0) {
                const std::string moment = isFirstResult ? "first_result" : "max_after_first_game";
                slowest["frame_ms_" + moment] = std::max(slowest["frame_ms_" + moment], time);
                slowest["frame_cpu_ms_" + moment] = std::max(slowest["frame_cpu_ms_" + moment], cost);
            }
        }
        memory = std::max(memory, ResidentMiB());
    }
    Figures figures = slowest;
    figures["resident_mib_at_table"] = memory;
    for (const auto& [stage, frames] : times)
        figures["frame_ms_p99_" + stage] = Percentile(frames, 99);
    for (const auto& [stage, frames] : costs)
        figures["frame_cpu_ms_p99_" + stage] = Percentile(frames, 99);
    return figures;
}

// What ten seconds of a screen cost in processor time while the player reads or thinks, once it has made its entrance,
// and how many frames it drew meanwhile, which tells what the cost is for.
std::pair<double, int> WaitingCost(const Sitting& sitting) {
    Sitting::RunFor(kEntranceTime);
    const double before = ProcessorSeconds();
    const int framesBefore = sitting.FramesShown();
    Sitting::RunFor(kThinkingTime);
    return {100 * (ProcessorSeconds() - before) / kThinkingTime.count(), sitting.FramesShown() - framesBefore};
}

std::string ResultScreen() {
    switch (Gostop::WinnerOf(GameData::Result().gameResultType)) {
    case Gostop::USER_PHASE::MY: return "win";
    case Gostop::USER_PHASE::OTHER: return "lose";
    default: return "draw";
    }
}

using enum Gostop::CARD_INDEX;

// The player, who has just won, leads and can touch none of the first three months, whatever is played. The
// opponent plays its cards of those months first and flips the third card of each: three bbucks, which win at once.
const Deal kLoss{
    .leader = {M4_PEE1, M4_PEE2, M5_PEE1, M5_PEE2, M6_PEE1, M6_PEE2, M7_PEE1, M7_PEE2, M8_PEE1, M8_PEE2},
    .follower = {M1_PEE2, M2_PEE2, M3_PEE2, M9_PEE1, M9_PEE2, M10_PEE1, M10_PEE2, M11_PEE1, M11_PEE2, M12_TEN},
    .floor = {M1_PEE1, M2_PEE1, M3_PEE1, M9_TEE_CHUNG, M10_TEE_CHUNG, M11_D_PEE, M12_TEE_CHO, M12_D_PEE},
    .pile = {M11_CAP, M1_CAP, M10_TEN, M2_TEN_GODORI, M4_TEN_GODORI, M3_CAP}};
// Four cards of a month on the floor end the game before the first turn.
const Deal kDraw{.floor = {M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2}};

// The games that the random player does not come to by itself, in the order in which they are dealt.
const std::pair<std::string, Deal> kDealtResults[] = {{"lose", kLoss}, {"draw", kDraw}};

// The next game is shuffled until the player has won, and then dealt for each result that is still to be seen.
void ArrangeNextGame(const std::set<std::string>& seen) {
    GameData::Tan() = {};
    const auto unseen =
        std::ranges::find_if(kDealtResults, [&](const auto& dealt) { return !seen.contains(dealt.first); });
    if (seen.contains("win") && unseen != std::end(kDealtResults))
        GameData::Tan() = {.SelectTanIndex = 0, .TanList = {unseen->second.ToTanData()}};
}

// Every screen where the game waits for a new player, in the order in which one meets them, with the music on. The
// level-up and the revival come before a game whose opponent or player has no money left.
Figures Waiting(const Errand& errand) {
    Sitting sitting(errand.dataDir, errand.windowSize, RealTime, true);
    Figures figures;
    const auto measure = [&](const std::string& screen) {
        const auto [percent, frames] = WaitingCost(sitting);
        figures["waiting_cpu_percent_" + screen] = percent;
        fmt::print(stderr, "waiting_cpu_percent_{}: {:.2f} ({} frames drawn)\n", screen, percent, frames);
    };
    sitting.WaitFor("agreeAll");
    measure("title");
    sitting.TapWhenReady("agreeAll");
    sitting.TapWhenReady("start");
    sitting.WaitFor("guestLogin");
    measure("sign_in");
    sitting.TapWhenReady("guestLogin");
    sitting.TapWhenReady("tutorialStart");
    // The second page shows a whole turn, over and over.
    sitting.TapWhenReady("tutorialPage");
    sitting.WaitFor("tutorialPage");
    measure("tutorial");
    while (!sitting.Offers("tutorialComplete"))
        sitting.TapWhenReady("tutorialPage");
    sitting.TapWhenReady("tutorialComplete");
    sitting.TapUntil(Sitting::IsMyTurn);
    measure("turn");
    sitting.TapWhenReady("menu");
    measure("menu");
    sitting.TapWhenReady("closeMenu");
    sitting.Back();
    sitting.WaitFor("cancel");
    measure("dialog");
    sitting.TapWhenReady("cancel");
    std::set<std::string> results;
    for (int games = 0; games < kWaitedGames; ++games) {
        sitting.TapUntil([&] { return sitting.Offers("resultNext"); });
        if (results.insert(ResultScreen()).second)
            measure(ResultScreen());
        ArrangeNextGame(results);
        if (results.size() == 3)
            break;
        sitting.TapUntil([&] { return !sitting.Offers("resultNext"); });
    }
    if (results.size() < 3)
        throw std::runtime_error(fmt::format("only these results came: {}", fmt::join(results, ", ")));
    // Both go bankrupt as the balances for the next game arrive: the player rises a level, and is then revived.
    FromLogic::Instance()->RegistReceiver(Gostop::LOGIC_MSG::NTF_NEW_GAME, [](const auto&) {
        GameData::UserInfo().SetOtherMoney(0);
        GameData::UserInfo().SetMoney(0);
    });
    sitting.TapUntil([&] { return sitting.Sees(kLevelUpCaption); });
    measure("level_up");
    sitting.TapUntil([&] { return sitting.Offers("revive"); });
    measure("revive");
    return figures;
}

Figures Games(const Errand& errand) {
    Sitting sitting(errand.dataDir, errand.windowSize, Offscreen);
    sitting.PlayUntil(Sitting::IsDealing);
    const auto start = Wall::now();
    sitting.PlayUntil([] { return Sitting::GamesPlayed() >= kTimedGames; });
    return {{"app_games_per_second", kTimedGames * 1000 / MillisecondsSince(start)}};
}

Figures Growth(const Errand& errand) {
    Sitting sitting(errand.dataDir, errand.windowSize, Stepped);
    auto memoryAfter = [&, frame = 0](int games) mutable {
        sitting.PlayUntil([&] {
            if (++frame % kFramesBetweenDraws == 0)
                sitting.Draw();
            return Sitting::GamesPlayed() >= games && Sitting::IsDealing();
        });
        return ResidentMiB();
    };
    const double settled = memoryAfter(kSettledGame);
    return {{"resident_mib_growth", memoryAfter(kLastGame) - settled}};
}

const std::map<std::string_view, Figures (*)(const Errand&)> kErrands = {{"waits", FixedWaits}, {"relaunch", Relaunch},
                                                                         {"frames", Frames},    {"waiting", Waiting},
                                                                         {"games", Games},      {"growth", Growth}};

void RunErrand(std::string_view name, const Errand& errand) {
    std::ofstream answer(errand.dataDir / "figures");
    for (const auto& [figure, value] : kErrands.at(name)(errand))
        answer << figure << ' ' << value << '\n';
}

std::string SizeText(QSize size) {
    return fmt::format("{}x{}", size.width(), size.height());
}

QSize SizeFrom(std::string_view text) {
    const QStringList sides = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).split('x');
    const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
    if (sides.size() != 2 || size.isEmpty())
        throw std::runtime_error("--size takes WIDTHxHEIGHT");
    return size;
}

Figures InChild(std::string name, QSize windowSize, const QTemporaryDir& folder) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string flag = "--errand";
    std::string dataDir = folder.path().toStdString();
    std::string now = std::to_string(Wall::now().time_since_epoch().count());
    std::string size = SizeText(windowSize);
    char* arguments[] = {program.data(), flag.data(), name.data(), dataDir.data(), now.data(), size.data(), nullptr};
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
        waitpid(child, &status, 0);
    if (status != 0)
        throw std::runtime_error("cannot measure " + name);

    Figures figures;
    std::ifstream answer(Path(dataDir) / "figures");
    for (std::string figure; answer >> figure;)
        answer >> figures[figure];
    return figures;
}

Figures Launches(QSize windowSize, const QTemporaryDir& folder) {
    const double waits = InChild("waits", windowSize, folder).at("waits");
    std::map<std::string, std::vector<double>> times;
    for (int i = 0; i < kLaunches; ++i)
        for (const auto& [moment, time] : InChild("relaunch", windowSize, folder))
            times[moment].push_back(time);
    return {{"launch_ms_to_first_frame", Percentile(times["frame"], 50)},
            {"relaunch_ms_to_deal", Percentile(times["deal"], 50)},
            {"relaunch_ms_to_deal_beyond_waits", Percentile(times["deal"], 50) - waits}};
}

void Print(const std::string& name, QSize windowSize) {
    const QTemporaryDir folder;
    for (const auto& [figure, value] :
         name == "launches" ? Launches(windowSize, folder) : InChild(name, windowSize, folder))
        fmt::print("{}: {:.1f}\n", figure, value);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("ALSOFT_DRIVERS", "null"); // The sound is mixed, but not heard.
    if (!arguments.empty() && arguments[0] == "--errand") {
        RunErrand(arguments.at(1), {arguments.at(2), Wall::time_point(Wall::duration(std::stoll(arguments.at(3)))),
                                    SizeFrom(arguments.at(4))});
        return 0;
    }
    QSize windowSize = kPhoneWindow;
    if (!arguments.empty() && arguments[0] == "--size") {
        windowSize = SizeFrom(arguments.size() > 1 ? arguments[1] : "");
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty())
        arguments = {"launches", "frames", "waiting", "games", "growth"};
    for (const std::string& name : arguments)
        Print(name, windowSize);
} catch (const std::exception& failure) {
    fmt::print(stderr, "app_bench: {}\n", failure.what());
    return 1;
}
