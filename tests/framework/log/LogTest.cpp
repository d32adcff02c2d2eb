/*
 * Checks what reaches the platform log and the log file. Debug filters by level and adds tags
 * before it writes to the platform log, whose lines the tests collect through a listener;
 * LogManager copies that log to a file. Tests that compare whole lines or file names fix the clock
 * first, because both contain the time.
 */
#include "framework/log/Debug.h"
#include "framework/log/LogManager.h"
#include "host/Clock.h"
#include "support/AppTest.h"

#include <QColor>

#include <thread>

using Gostop::LOGLEVEL;
using Host::LogType;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;

namespace {

class LogTest : public AppTest {
protected:
    // The level outlives a test, so it is put back here, which also happens when a test stops
    // early.
    ~LogTest() override { Debug::SetLogLevel(LOGLEVEL::WARN); }

    // Only a path: the folder does not exist until a test makes it.
    const QDir logs{folder.filePath("log")};
};

// Throws when formatted, which proves that a line below the level is dropped before its arguments
// are turned into text.
struct Costly {
    std::string ToString() const { throw std::logic_error("a dropped line was formatted"); }
};

TEST_F(LogTest, LinesReachThePlatformLogByLevel) {
    std::vector<std::pair<LogType, std::string>> lines;
    const auto listening =
        Host::PlatformLog::Listen([&](const auto& line) { lines.emplace_back(line.type, line.text); });

    Debug::LogInfo("{}", Costly());
    // Without arguments the text is not taken as a format, so the braces come through unchanged.
    Debug::LogWarn("{braces}");
    // Arguments are placed by position and an enum is written by name, hence "INFO 1".
    Debug::LogCrit("{1} {0}", 1, LOGLEVEL::INFO);
    Debug::SetLogLevel(LOGLEVEL::DEBUG);
    Debug::LogDebug("untinted", QColor(Qt::red));
    // Below the DEBUG level, so it leaves no line, and neither does Break.
    Debug::LogVerb("dropped", QColor(Qt::red));
    Debug::Break();
    Debug::Log("bare");
    Debug::SetLogLevel(LOGLEVEL::CRITICAL);
    // Expected although the level is CRITICAL, and with its own log type.
    Debug::LogException(std::runtime_error("thrown"));

    EXPECT_THAT(lines,
                ElementsAre(Pair(LogType::Warning, EndsWith("[WARN][CLIENT]{braces}")),
                            Pair(LogType::Error, EndsWith("[CRITICAL][CLIENT]INFO 1")),
                            Pair(LogType::Log, EndsWith("[DEBUG][CLIENT]untinted")),
                            Pair(LogType::Log, EndsWith("[DEBUG]bare")), Pair(LogType::Exception, EndsWith("thrown"))));
    driver.TakeErrors();
}

TEST_F(LogTest, ErrorLinesCarryTheAppsTimeAndTags) {
    Host::Clock::SetNow({QDate(2030, 3, 10), QTime(9, 30)});
    std::vector<std::string> lines;
    const auto listening = Host::PlatformLog::Listen([&](const auto& line) { lines.push_back(line.text); });
    Debug::SetLogLevel(LOGLEVEL::CRITICAL);
    Debug::LogException(std::runtime_error("database.read failed"));
    // Written straight to the platform log, so it lacks the CLIENT tag that Debug adds.
    Host::PlatformLog::WriteException(std::make_exception_ptr(std::runtime_error("a task failed")));
    Debug::LogCrit("late");
    EXPECT_THAT(lines,
                ElementsAre("[09:30:00.000][ERROR][CLIENT]Exception: database.read failed",
                            "[09:30:00.000][ERROR]Exception: a task failed", "[09:30:00.000][CRITICAL][CLIENT]late"));
    driver.TakeErrors();
}

TEST_F(LogTest, TheFileLogShipsSwitchedOff) {
    LogManager::BeginOrReset();
    LogManager::Flush("---");
    EXPECT_EQ(LogManager::filePath(), "");
    EXPECT_FALSE(logs.exists());
}

TEST_F(LogTest, TheFileLogCapturesEveryThreadAndKeepsAWeek) {
    Host::Clock::SetNow({QDate(2030, 3, 10), QTime(9, 30)});
    // Made first, because an appender without its folder stays disabled.
    logs.mkpath(".");
    // The stamp is year, month, day and time in two digits each. At 10 March the files from 3
    // March, midnight, are kept and the one from a second earlier goes, whatever its prefix. Names
    // without a readable stamp and files other than .txt are left alone.
    for (const char* name : {"birch_300302235959.txt", "other_290101000000_tag.txt", "birch_300303000000.txt",
                             "notes.txt", "birch_yesterday.txt", "birch_290101000000.png"})
        QFile(logs.filePath(name)).open(QIODevice::WriteOnly);

    LogManager::SafeCreate();
    // Joining at once fixes the order of the two lines. The trace of a plain line is left out of
    // the file, that of an exception is kept.
    std::jthread([] { Host::PlatformLog::Write(LogType::Log, "from afar", "unwanted\n"); }).join();
    Host::PlatformLog::Write(LogType::Exception, "failure", "trace\n");
    driver.Wait(20);

    EXPECT_EQ(logs.entryList(QDir::Files).join(' ').toStdString(),
              "birch_290101000000.png birch_300303000000.txt birch_300310093000.txt birch_yesterday.txt notes.txt");
    QFile file(logs.filePath("birch_300310093000.txt"));
    file.open(QIODevice::ReadOnly);
    EXPECT_THAT(
        file.readAll().toStdString(),
        testing::AllOf(HasSubstr("<HEADER>\n  Package: example.gostop.birch\n  Launch date: 2030-03-10 09:30:00Z"),
                       EndsWith(".txt\n<L> from afar\n<E> failure\ntrace\n")));
    driver.TakeErrors();
}

TEST_F(LogTest, AnAppenderWithoutAFileIsHarmless) {
    // The log folder was never made, which disables this appender without an error.
    FileLogAppender homeless(logs.filePath("game.txt"));
    // The folder exists here, but an underscore is refused in the name, and this gives the one
    // error expected below.
    FileLogAppender misnamed(folder.filePath("my_game.txt"));
    for (FileLogAppender* appender : {&homeless, &misnamed}) {
        EXPECT_FALSE(appender->Enabled());
        appender->Write("line");
        appender->Flush();
    }
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(EndsWith("Log filename(my_game) can not contain _.")));
}

} // namespace
