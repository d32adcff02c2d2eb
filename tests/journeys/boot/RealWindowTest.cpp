// The release program itself, in a window of an X server, worked by real clicks on the real clock.
#include "host/Assets.h"
#include "journeys/boot/BootTest.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace {

// Bounds each wait for another program and each round of clicking, in real time.
constexpr int kPatienceMilliseconds = 120'000;
constexpr int kPauseMilliseconds = 400;

// Works the game from outside, so it can't ask where a control is. The steps depend on each other:
// the X server gives the display, the game gives its window's size, a rehearsal at that size gives
// the places, and the clicks use them.
class RealWindowTest : public BootTest {
protected:
    void TearDown() override {
        // The game goes first, since it would lose its display if the X server ended before it.
        for (QProcess* process : {&game, &m_xServer}) {
            process->terminate();
            process->waitForFinished();
        }
        if (HasFailure())
            std::cout << game.readAllStandardError().toStdString();
        BootTest::TearDown();
    }

    void StartXServer() {
        // With "-displayfd 1" the server picks a free display and writes its number to its output
        // once it is ready. That output is both the signal to go on and the name: "99" becomes
        // ":99".
        m_xServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
        ASSERT_TRUE(m_xServer.waitForReadyRead(kPatienceMilliseconds)) << "Xvfb did not start";
        m_environment.insert("DISPLAY", ':' + m_xServer.readAll().trimmed());
        m_environment.insert("QT_QPA_PLATFORM", "xcb");
        m_environment.insert("ALSOFT_DRIVERS", "null");
        // What the system's libraries keep until the end is not the game's to free.
        m_environment.insert("LSAN_OPTIONS", "detect_leaks=0");
    }

    // Gives the size of its window.
    QSize StartGame() {
        game.setProcessEnvironment(m_environment);
        game.start(Host::ToQString((Host::Assets::ShareDir() / "../../bin/gostop").native()),
                   {"--data-dir", m_dataDir.path()});
        m_window = Xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(game.processId())});
        // The last word of the output is the size: "1280x800" gives 1280 and 800. If the command
        // gives nothing, both become 0 and the test stops at the empty size.
        const QStringList size = Xdotool({"getwindowgeometry", m_window}).section(' ', -1).split('x');
        return {size.value(0).toInt(), size.value(1).toInt()};
    }

    // Learns where the controls lie in a window of that size, by going the same way offscreen.
    void Rehearse(QSize size) {
        options.windowSize = size;
        Launch();
        for (const char* name : {"agreeAll", "start", "guestLogin", "tutorialSkip"}) {
            ASSERT_TRUE(Offers(name));
            driver.Wait(kPauseMilliseconds);
            // Keeps the place for the real clicks and taps there too, as the next control appears
            // only after this one.
            driver.Tap(m_places[name] = driver.FindControl(name)->point);
        }
        Stop();
    }

    // Clicks the controls in turn, again and again, until the game reports the event.
    bool ClickUntil(const std::vector<std::string>& controls, const QByteArray& event) {
        const QDeadlineTimer deadline(kPatienceMilliseconds);
        // The event is looked for before each click, so clicking stops once it is reported. Two
        // controls take turns: the first, the second, then the first again.
        for (std::size_t turn = 0; !HasReported(event); ++turn) {
            if (deadline.hasExpired() || game.state() == QProcess::NotRunning)
                return false;
            const QPoint place = m_places.at(controls[turn % controls.size()]);
            Xdotool({"mousemove", "--window", m_window, QString::number(place.x()), QString::number(place.y()), "click",
                     "1"});
            // Serves as the pause between clicks, and ends early if the game exits, which the next
            // turn notices.
            game.waitForFinished(kPauseMilliseconds);
        }
        return true;
    }

    QProcess game;

private:
    QString Xdotool(const QStringList& arguments) const {
        QProcess xdotool;
        xdotool.setProcessEnvironment(m_environment);
        xdotool.start("xdotool", arguments);
        EXPECT_TRUE(xdotool.waitForFinished(kPatienceMilliseconds)) << "xdotool " << arguments.front().toStdString();
        return xdotool.readAllStandardOutput().trimmed();
    }

    bool HasReported(const QByteArray& event) const {
        QFile report(m_dataDir.filePath("reports/analytics.jsonl"));
        // A report that does not exist yet counts as no event. The closing quote keeps "enter"
        // from matching a longer name that begins with it.
        return report.open(QFile::ReadOnly) && report.readAll().contains(R"("which":")" + event + '"');
    }

    QTemporaryDir m_dataDir;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_xServer;
    QString m_window;
    std::map<std::string, QPoint> m_places;
};

TEST_F(RealWindowTest, AFreshInstallationIsClickedThroughToItsFirstDeal) {
    ASSERT_NO_FATAL_FAILURE(StartXServer());
    const QSize size = StartGame();
    ASSERT_FALSE(size.isEmpty());
    ASSERT_NO_FATAL_FAILURE(Rehearse(size));

    ASSERT_TRUE(ClickUntil({"agreeAll", "start"}, "terms_agree"));
    ASSERT_TRUE(ClickUntil({"guestLogin"}, "guest_login"));
    ASSERT_TRUE(ClickUntil({"tutorialSkip"}, "enter"));
    EXPECT_THAT(game.readAllStandardError().toStdString(),
                testing::Not(testing::ContainsRegex(R"(\[(ERROR|CRITICAL|QT)\])")));
}

} // namespace
