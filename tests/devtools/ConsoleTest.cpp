/*
 * Drives the console overlay with taps, typing and log messages, and checks what it then shows.
 * Commands and system info are registered through static Console calls, while log lines arrive
 * through Host::PlatformLog and are listed by the console. Tests of the log first clear it, so
 * that rows and counts cover just their own lines. Actions leave letters in a shared string, which
 * shows both what ran and in which order.
 */
#include "devtools/OverlayTest.h"
#include "devtools/console/SafeArea.h"
#include "devtools/console/commands/GameBehaviour.h"

#include <QClipboard>
#include <QGuiApplication>

#include <thread>

namespace {

using namespace testing;
using namespace Vosk::VoskDebug;
using Host::LogType;

// A component with one marked and one unmarked method, to show that being invokable is not enough
// to become a command. Its Q_OBJECT in a source file is why the .moc file is included at the end.
class Bank : public GameBehaviour {
    Q_OBJECT

public:
    CONSOLE_COMMAND Q_INVOKABLE void Refill() { ++refills; }
    Q_INVOKABLE void Unmarked() {}

    int refills = 0;
};

class ConsoleTest : public OverlayTest {
protected:
    // Drops the lines logged during start-up, which would upset the expected rows and counts.
    void OpenOnAnEmptyLog() const {
        Console::Open();
        Tap({"clearConsole"});
    }

    // Without their time stamps.
    std::vector<std::string> Lines() const {
        // A row such as "[12:00:00] dealt" loses everything up to its first space. Without a
        // space, find gives npos, which plus one is zero, so nothing is erased.
        std::vector<std::string> lines = Rows("consoleEntry");
        for (std::string& line : lines)
            line.erase(0, line.find(' ') + 1);
        return lines;
    }

    void Search(std::string_view text) const {
        Tap({"search"});
        // Selects the previous search, so that typing replaces it.
        driver.Key("Ctrl+A");
        driver.Type(text);
        driver.Key("Return");
    }

    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    std::string notes;
};

TEST_F(ConsoleTest, OpensOnThreeQuickTaps) {
    // Each number is the wait before a tap. The gap of 301 is too long, so the third tap starts a
    // new count and the fourth, after exactly 300, is its second. The tap after the loop is then
    // the third, and it counts although it lands elsewhere.
    for (const int gap : {0, 200, 301, 300}) {
        driver.Wait(gap);
        driver.Tap(QPoint(300, 500));
    }
    driver.Wait(300);
    EXPECT_FALSE(driver.Sees("Console"));
    driver.Tap(QPoint(20, 900));
    driver.Wait(16);
    EXPECT_TRUE(driver.Sees("Console"));
}

TEST_F(ConsoleTest, DoesNothingUntilItIsMade) {
    // Without a console the static calls must do no harm, and what they were given must not turn
    // up in a console made later.
    Host::Destroy(Find<Console>());
    Console::AddCommand("Lost", Note('l'), true, true);
    Console::AddSystemInfo("Lost", "key", "value");
    Console::Open();
    EXPECT_THAT(driver.Texts(), IsEmpty());

    Console::BeginOrReset();
    Console::Open();
    Tap({"consoleCommands"});
    EXPECT_FALSE(driver.Sees("Lost"));
}

TEST_F(ConsoleTest, CommandsKeepTheirFirstActionAndMayCloseTheConsoleFirst) {
    Console::SetSoundCallback(Note('s'));
    Console::AddCommand("A/B", Note('1'), false, false);
    Console::AddCommand("A/B", Note('2'), false, false);
    Console::AddCommand("A/Idle", {}, false, false);
    Console::AddCommand("A/Leave", Note('3'), false, true);
    Console::Open();
    // Expected is "s1s3": the sound comes before each action, the second A/B is ignored, and
    // neither folders nor the command without an action make a sound.
    Tap({"consoleCommands", "A", "commandBack", "A", "B", "Idle", "Leave"});
    EXPECT_EQ(notes, "s1s3");
    EXPECT_THAT(driver.Texts(), IsEmpty());

    // The console reopens on its commands, but at the top and no longer inside A.
    Console::Open();
    EXPECT_THAT(Rows("commandFolder"), ElementsAre("A"));
}

TEST_F(ConsoleTest, ACommandMayRemoveItselfAndItsEmptyFolders) {
    Console::AddCommand("A", Note('a'), false, false);
    Console::AddCommand(
        "A/B/Once", [] { Console::RemoveCommand("A/B/Once", true); }, false, false);
    Console::AddCommand(
        "X/Y/All", [] { Console::RemoveCommand("X", true); }, false, false);
    Console::Open();
    // Once and All each delete the entry that is being run. Removing Once empties B and then
    // folder A, and the list goes back to the top, where X can be tapped. The command A shares its
    // name with the folder and must outlive it for the last tap.
    Tap({"consoleCommands", "A", "B", "Once", "X", "Y", "All", "A"});
    EXPECT_THAT(Rows("commandFolder"), IsEmpty());
    EXPECT_EQ(notes, "a");
}

TEST_F(ConsoleTest, MarkedMethodsAreCommandsWhileTheirComponentIsActive) {
    auto* bank = Host::Create<Bank>(app->GetWindow().SceneRoot());
    Console::Open();
    Tap({"consoleCommands", "commandFolder", "Refill"});
    EXPECT_EQ(bank->refills, 1);
    EXPECT_FALSE(Offers("Unmarked"));
    // Hiding the component takes its command and its folder away while the console stays open.
    bank->setVisible(false);
    EXPECT_FALSE(Offers("Refill") || Offers("commandFolder"));
}

TEST_F(ConsoleTest, FiltersAndSearchNarrowTheListButNotTheCounts) {
    OpenOnAnEmptyLog();
    Write(LogType::Log, "dealt");
    Write(LogType::Warning, "slow Deal");
    Write(LogType::Assert, "no card");
    Write(LogType::Exception, "lost card");
    Snap("console-log");
    Tap({"filterWarnings"});
    EXPECT_THAT(Lines(), ElementsAre("dealt", "no card", "lost card"));

    Tap({"filterWarnings"});
    // Letter case is ignored both ways: "CARD" finds "card" and "deal" finds "Deal".
    Search("CARD");
    EXPECT_THAT(Lines(), ElementsAre("no card", "lost card"));
    Search("deal");
    EXPECT_THAT(Lines(), ElementsAre("dealt", "slow Deal"));
    // The assertion and the exception both count as errors, and the count stays at 2 although the
    // search hides them.
    EXPECT_THAT(Rows("filterErrors"), ElementsAre("2"));

    // A new line is shown even if it does not match the search. Reopening the console applies the
    // search again and drops it.
    Write(LogType::Log, "fresh");
    EXPECT_THAT(Lines(), ElementsAre("dealt", "slow Deal", "fresh"));
    Tap({"closeConsole"});
    Console::Open();
    EXPECT_THAT(Lines(), ElementsAre("dealt", "slow Deal"));
}

TEST_F(ConsoleTest, CopiesAnEntryWithItsStackTrace) {
    OpenOnAnEmptyLog();
    Write(LogType::Log, "dealt", "at Deal");
    Tap({"consoleEntry", "copyEntry"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "[12:00:00] dealt\nat Deal");
    EXPECT_FALSE(Offers("clearConsole"));
    // Sharing the whole log leaves out stack traces, unlike copying one entry.
    Tap({"closeEntry", "shareConsole"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "[12:00:00] dealt\n");
}

TEST_F(ConsoleTest, ListsEachMessageOnceAcrossResetsAndRebuilds) {
    OpenOnAnEmptyLog();
    // Written without waiting for a frame, so the reset comes before the line has had time to be
    // drawn.
    Host::PlatformLog::Write(LogType::Log, "forgotten");
    Console::BeginOrReset();
    // A second Init must not make the log listen twice, or "once" would be listed twice.
    Find<Log>()->Init();
    Host::PlatformLog::Write(LogType::Log, "once");
    Tap({"filterErrors"});
    EXPECT_THAT(Lines(), ElementsAre("once"));
}

TEST_F(ConsoleTest, BothLogsCaptureSeveralThreadsWhileTheyAreRead) {
    constexpr int kThreads = 4;
    constexpr int kLines = 500;
    OpenOnAnEmptyLog();
    Tap({"closeConsole"});
    Menu().Show();
    Tap({"Log", "clearLog"});
    // Declared before the threads, which join when they are destroyed and still use it until then.
    std::atomic running = kThreads;
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&running] {
            for (int line = 0; line < kLines; ++line) {
                Host::PlatformLog::Write(LogType::Log, std::to_string(line));
                // Spreads the writing out, so that it overlaps with the reopening below.
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            // Counted down only after the thread's last line, so at zero every line has been
            // written.
            --running;
        });
    while (running > 0) {
        Console::Close();
        Console::Open();
        driver.Wait(16);
    }
    // One more frame lets the last lines reach both lists, 4 * 500 = 2000 in each.
    driver.Wait(16);
    EXPECT_EQ(Find<ConsoleListView>()->RowCount(), kThreads * kLines);
    EXPECT_EQ(Host::Find<VirtualList>(&Menu())->RowCount(), kThreads * kLines);
}

TEST_F(ConsoleTest, ALongLogKeepsItsLatestLinesAndScrollsWithAHandfulOfRows) {
    constexpr int kKept = static_cast<int>(LogList::kCapacity);
    OpenOnAnEmptyLog();
    Write(LogType::Warning, "early warning");
    // More lines than the log keeps, so the early warning and the oldest lines fall out, and their
    // counts must fall with them.
    for (int line = 0; line < 50'000; ++line)
        Host::PlatformLog::Write(LogType::Log, fmt::format("line {}", line));
    driver.Wait(16);
    EXPECT_EQ(Lines().front(), fmt::format("line {}", 50'000 - kKept)) << "new lines must not move the reader";
    EXPECT_EQ(Find<ConsoleListView>()->RowCount(), kKept);
    EXPECT_THAT(Rows("filterLogs"), ElementsAre(std::to_string(kKept)));
    EXPECT_THAT(Rows("filterWarnings"), ElementsAre("0"));
    EXPECT_EQ(Find<Log>()->GetLogList().Count(), kKept);
    Console::Close();
    Console::Open();
    EXPECT_EQ(Lines().back(), "line 49999");

    // Drags the list down by 600 pixels in small steps, as a finger would, and then lets it come
    // to rest.
    driver.Press({200, 300});
    for (int y = 300; y < 900; y += 20) {
        driver.Move({200, y});
        driver.Wait(16);
    }
    driver.Release({200, 900});
    driver.Wait(3000);
    // Compared as text, which works because the line numbers here all have five digits.
    EXPECT_THAT(Lines().back(), AllOf(StartsWith("line 49"), Lt("line 49990")));
    // A tap at the right edge jumps to another part of the log.
    driver.Tap(QPoint(535, 600));
    EXPECT_THAT(Lines().front(), StartsWith("line 47"));
    // Row views exist for little more than what is on screen, however long the log is.
    EXPECT_LT(Find<ConsoleListView>()->findChildren<ConsoleListItemView*>().size(), 30);
    Snap("console-long-log");
}

TEST_F(ConsoleTest, ExtraSystemInfoGoesOnTopUntilTheNextReset) {
    Console::AddSystemInfo("Table", "Seed", "1");
    Console::AddSystemInfo("Table", "Bot", "3");
    Console::Open();
    Tap({"consoleSystem"});
    const std::vector<std::string> texts = driver.Texts();
    // Takes the texts from "Table" up to "Game", which shows that the added group comes first and
    // that both entries share one heading.
    EXPECT_THAT(std::vector(std::ranges::find(texts, "Table"), std::ranges::find(texts, "Game")),
                ElementsAre("Table", "Seed", "1", "Bot", "3"));
    EXPECT_THAT(texts, IsSupersetOf({"540x960", "1.777778", "Audio"}));

    Console::BeginOrReset();
    EXPECT_FALSE(driver.Sees("Seed"));
    // The reset must replace the list, not add a second copy beneath it.
    EXPECT_THAT(driver.Texts(), Contains("Game").Times(1));
}

TEST(SafeAreaTest, AnchorsAreSharesOfTheScreen) {
    // The left edge is 80 / 2000 = 0.04 and the width 1840 / 2000 = 0.92. The height, 1200 / 1000,
    // is cut to 1.
    EXPECT_EQ(SafeArea::Anchors({80, 0, 1840, 1200}, {2000, 1000}), QRectF(0.04, 0, 0.92, 1));
}

} // namespace

#include "ConsoleTest.moc"
