/*
 * Drives the debug menu through its ways of opening, its tabs, its folders of buttons, its log and
 * its report by mail. There is a single menu, reached through Menu(), and buttons are added to it
 * by path or by helper components that bring their own. The console runs beside it and also
 * listens for taps, so several tests check that one overlay does not react to what is meant for
 * the other. Many tests count the actions that ran in one shared counter.
 */
#include "devtools/OverlayTest.h"
#include "devtools/bridge/DebugMenuSummoner.h"
#include "devtools/menu/email/EmailPage.h"
#include "devtools/menu/log/DebugLogPage.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"

#include <QUrlQuery>

#include <qpa/qwindowsysteminterface.h>

namespace {

using namespace testing;
using Host::LogType;
using MIREL::DebugMenu::DebugMenu;

// Matches a callable that throws an exception whose message contains the text.
auto FailsWith(const std::string& text) {
    return ThrowsMessage<std::exception>(HasSubstr(text));
}

class DebugMenuTest : public OverlayTest {
protected:
    void TapThrice(QPoint point, int taps = 3) const {
        // The long pause keeps these taps apart from earlier ones, and the short ones below are
        // quick enough to count as a series.
        driver.Wait(1000);
        for (int i = 0; i < taps; ++i) {
            driver.Tap(point);
            driver.Wait(100);
        }
    }

    // Presses that many fingers at once, holds them for three frames and lifts them again.
    void Hold(int fingers) const {
        // Never destroyed: at exit, Qt's list of devices would be gone before it.
        static const auto& screen =
            *new QPointingDevice("screen", 1, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
        // The device outlives a single test, so it may be registered already.
        if (!QInputDevice::devices().contains(&screen))
            QWindowSystemInterface::registerInputDevice(&screen);
        const auto send = [&](QEventPoint::State state) {
            // The fingers get the ids 1, 2, 3 and so on and lie one pixel apart. Their places are
            // turned into global ones, as the window system would report them.
            QList<QWindowSystemInterface::TouchPoint> points(fingers);
            for (int id = 0; auto& point : points) {
                point.id = ++id;
                point.state = state;
                point.area = QRectF(app->GetWindow().mapToGlobal(QPointF(200 + id, 900)), QSizeF(1, 1));
            }
            // Synchronous delivery has the window handle the touch before the call returns, so the
            // waits below start from a known state.
            QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(&app->GetWindow(),
                                                                                                  &screen, points);
        };
        send(QEventPoint::Pressed);
        driver.Wait(3 * 16);
        send(QEventPoint::Released);
        driver.Wait(500);
    }

    int presses = 0;
    std::function<void()> count = [this] { ++presses; };
};

TEST_F(DebugMenuTest, ThereIsOneMenuAtATime) {
    DebugMenu* first = &Menu();
    // The second menu reports an error and the first one stays in charge.
    Host::Instantiate("VOSK_DebugMenu", Host::Scenes::Persistent());
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Cannot have more than one Instance")));
    EXPECT_EQ(&Menu(), first);

    Host::Destroy(first);
    // The function itself is passed, not its result, so that the matcher can call it and catch the
    // exception.
    EXPECT_THAT(Menu, FailsWith("Instance is null"));
    Vosk::DebugMenuMono::SafeInit();
    EXPECT_NE(&Menu(), first);
}

TEST_F(DebugMenuTest, F7AndSixFingersSummonIt) {
    QObject::connect(&Menu(), &DebugMenu::OnShow, count);
    // Exactly six fingers are needed: five and seven do nothing. OnShow then fires three times,
    // once for each frame of the hold.
    Hold(5);
    Hold(7);
    EXPECT_EQ(presses, 0);
    Hold(6);
    EXPECT_EQ(presses, 3);

    Tap({"closeMenu"});
    EXPECT_FALSE(driver.Sees("Debug Menu"));
    driver.Key("F7");
    EXPECT_TRUE(driver.Sees("Debug Menu"));
}

TEST_F(DebugMenuTest, ATripleTapOpensTheMenuInTheCornerAndTheConsoleElsewhere) {
    // Tells the console to leave taps in the corner to the menu.
    Console::IgnoreTaps(DebugMenuSummoner::IsInCorner);
    TapThrice({99, 99}, 2);
    EXPECT_THAT(driver.Texts(), IsEmpty());
    TapThrice({99, 99});
    EXPECT_TRUE(Offers("Log")) << "the last tap must not press the tab that opens beneath it";
    EXPECT_FALSE(driver.Sees("Console"));

    Menu().Hide();
    // The corner ends before x = 100, so these taps belong to the console although they are only
    // one pixel further right.
    TapThrice({100, 50});
    EXPECT_TRUE(driver.Sees("Console"));
    EXPECT_FALSE(driver.Sees("Debug Menu"));
}

TEST_F(DebugMenuTest, QuickTapsOnTheMenuNeverOpenTheConsole) {
    // The last argument keeps the menu open after the press. Left out, as for "Tools/Leave"
    // further down, the menu hides.
    Menu().AddButton("Tools/Stay", count, false);
    Menu().Show();
    // Uses the driver directly, since the fixture's Tap waits too long between controls for them
    // to count as quick taps.
    for (const char* control : {"Tools", "folderBack", "Tools", "Stay", "Stay", "closeMenu"})
        ASSERT_TRUE(driver.Tap(control, 100)) << control;
    EXPECT_EQ(presses, 2);
    for (int tap = 1; tap <= 3; ++tap) {
        EXPECT_FALSE(driver.Sees("Console")) << "a tap on the menu starts a new count";
        driver.Tap(QPoint(300, 500));
        driver.Wait(16);
    }
    EXPECT_TRUE(driver.Sees("Console"));
}

TEST_F(DebugMenuTest, TheCornerAndTheDotAreTheWindowsBesideALetterbox) {
    // The canvas keeps its shape and now starts more than 200 pixels from the left. The dot and
    // the corner must stay where they were in the window, and not move along with the canvas.
    app->GetWindow().resize(1000, 960);
    driver.Wait(50);
    ASSERT_GT(app->GetWindow().Canvas()->x(), 200);
    DebugMenuSummoner::SetButtonShown(true);
    EXPECT_EQ(driver.FindControl(".").value().point, QPoint(50 + 24, 50 + 24));
    Snap("menu-dot-letterbox");
    TapThrice({99, 99});
    EXPECT_TRUE(driver.Sees("Debug Menu"));
}

TEST_F(DebugMenuTest, TheDotSummonsItWhileShown) {
    EXPECT_FALSE(Offers("."));
    DebugMenuSummoner::SetButtonShown(true);
    EXPECT_EQ(driver.FindControl(".").value().point, QPoint(50 + 24, 50 + 24));
    Tap({"."});
    EXPECT_TRUE(driver.Sees("Debug Menu"));
    EXPECT_FALSE(Offers(".")) << "the open menu's tabs lie beneath it";
    Menu().Hide();
    EXPECT_TRUE(Offers("."));
    Console::Open();
    EXPECT_FALSE(Offers("."));
}

TEST_F(DebugMenuTest, OneTabIsOpenAtATimeAndSurvivesHiding) {
    Menu().Show();
    EXPECT_LT(driver.FindControl("Log").value().point.x(), driver.FindControl("Info").value().point.x());
    // Opening Info closes Log, so the tab of Log is offered again while that of Info is not.
    Tap({"Log", "Info"});
    EXPECT_TRUE(Offers("Log"));
    EXPECT_FALSE(Offers("Info"));
    EXPECT_FALSE(driver.Sees("Clear"));

    Menu().Hide();
    Menu().Show();
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"Version", "6.03", "Commit Id"}));
    Tap({"deviceInfo"});
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"540x960 (Portrait)", "1.777778", "Software"}));
    Tap({"pageBack"});
    EXPECT_TRUE(Offers("Info"));
    EXPECT_FALSE(driver.Sees("Device Name"));
}

TEST_F(DebugMenuTest, FoldersLeadToButtonsThatMayHideTheMenu) {
    // Extra slashes are dropped and a backslash separates like a slash, so this button and the
    // next share the folder Tools.
    Menu().AddButton("/Tools//Stay/", count, false);
    Menu().AddButton("Tools\\Leave", count);
    Menu().AddButton("Tools/Fail", [] { throw std::runtime_error("broken"); });
    Menu().Show();
    // A control is found by the text it shows as well as by its name.
    Tap({"Tools ▶", "← Back", "Tools", "Stay"});
    Snap("menu-actions");
    Tap({"Fail"});
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(driver.Texts(), IsEmpty()) << "a button that throws hides the menu all the same";
    Menu().Show();
    Tap({"Tools", "Leave"});
    EXPECT_EQ(presses, 2);
    EXPECT_THAT(driver.Texts(), IsEmpty());

    Menu().Show();
    EXPECT_TRUE(Offers("Tools ▶"));
}

TEST_F(DebugMenuTest, RefusesPathsThatAreTakenOrMissing) {
    Menu().AddButton("A/B", count);
    // The path may not be a button, a folder or the root, nor lead through a button as A/B/C
    // would. The message quotes the path as it was given.
    for (const std::string path : {"A\\B", "A", "/", "A/B/C", "A/B/C/D"})
        EXPECT_THAT([&] { Menu().AddButton(path, count); }, FailsWith("Cannot add button at " + path + ". A button/"));
    EXPECT_THAT([&] { Menu().AddButton("", count); }, FailsWith("path"));
    EXPECT_THAT([] { Menu().AddButton("C", {}); }, FailsWith("action"));
    EXPECT_THAT([] { Menu().RemoveButton("A/B/C"); }, FailsWith("Cannot remove the button A/B/C. It does not exist."));
}

TEST_F(DebugMenuTest, AButtonMayRemoveItselfAndTakesEmptyFoldersAlong) {
    Menu().AddButton("A/Keep", count);
    Menu().AddButton(
        "A/B/Once", [] { Menu().RemoveButton("A/B/Once"); }, false);
    // A is a folder and not a button, so this neither throws nor removes anything.
    Menu().RemoveButton("A");
    Menu().Show();
    // Once deletes itself while it runs. That leaves B empty, so B is gone when the way back leads
    // to A.
    Tap({"A", "B", "Once", "folderBack"});
    EXPECT_TRUE(Offers("Keep"));
    EXPECT_FALSE(Offers("B"));
}

TEST_F(DebugMenuTest, AHelpersButtonsComeAndGoWithIt) {
    struct Helper : Vosk::DebugMenuMono {
        // Gives the button's path, whether it hides the menu, and a copy of the action.
        Buttons GetMethodEnumerator() override { return {{{"Helper/Run", false}, run}}; }
        std::function<void()> run;
    };
    auto* helper = Host::Create<Helper>(Host::Scenes::Persistent());
    // Set before the next frame passes, because the list copies the action at the moment it is
    // asked for.
    helper->run = count;
    driver.Wait(16);
    Menu().Show();
    Tap({"Helper", "Run"});
    Host::Destroy(helper);
    // The menu is still inside the helper's folder when the helper dies. Its button can be tapped
    // but must do nothing, so the count stays at 1.
    Tap({"Run", "folderBack"});
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(Offers("Helper"));
}

TEST_F(DebugMenuTest, TheLogListsWhatCameWhileHiddenAndFiltersByGroup) {
    // Tags in a message must be shown as they are, not turned into bold text.
    Write(LogType::Log, "<b>plain</b>");
    Write(LogType::Assert, "assertion");
    Write(LogType::Warning, "warning");
    Write(LogType::Exception, "exception", "at Deal");
    Menu().Show();
    Tap({"Log"});
    EXPECT_THAT(Rows("logEntry"), ElementsAre("<b>plain</b>", "assertion", "warning", "exception"));
    Snap("menu-log");

    Tap({"exception"});
    EXPECT_TRUE(driver.Sees("at Deal"));
    // Assertions and exceptions belong to the group of errors and vanish together.
    Tap({"stackTraceBack", "toggleErrors"});
    EXPECT_THAT(Rows("logEntry"), ElementsAre("<b>plain</b>", "warning"));
    EXPECT_NE(driver.FindControl("warning").value().item->property("background"), QColor(Qt::white));

    Tap({"clearLog"});
    // A message of a hidden group is kept and appears once the group is shown again.
    Write(LogType::Error, "hidden");
    EXPECT_THAT(Rows("logEntry"), IsEmpty());
    Tap({"toggleErrors"});
    EXPECT_THAT(Rows("logEntry"), ElementsAre("hidden"));
}

TEST_F(DebugMenuTest, TheLogKeepsItsLatestMessagesWhileHidden) {
    constexpr auto kKept = MIREL::DebugMenu::DebugLogPage::kMostLogs;
    for (std::size_t line = 0; line < kKept + 100; ++line) {
        Host::PlatformLog::Write(LogType::Log, fmt::format("line {}", line));
        // Lets a frame pass now and then, so that the lines arrive in several batches.
        if (line % 1000 == 0)
            driver.Wait(16);
    }
    Menu().Show();
    Tap({"Log"});
    EXPECT_EQ(Host::Find<VirtualList>(&Menu())->RowCount(), kKept);
    // At the limit, a new message pushes out the oldest and the count stays the same.
    Host::PlatformLog::Write(LogType::Log, "one more");
    driver.Wait(16);
    EXPECT_EQ(Host::Find<VirtualList>(&Menu())->RowCount(), kKept);
    EXPECT_EQ(Rows("logEntry").back(), "one more");
}

TEST_F(DebugMenuTest, ALogLineCannotCutItsReportOrAddARecipient) {
    // Left raw in a mailto address, "&cc=" would add a recipient, "#" would cut the report and the
    // bare percent sign would be malformed.
    const std::string line = "고 100% &cc=evil@example.com #end";
    Write(LogType::Log, line, "trace");
    Menu().Show();
    Tap({"Log", "logEntry", "emailStackTrace", "recipient", "developers@gostop.example", "subject"});
    driver.Key("Ctrl+A");
    driver.Type("a&b");
    Tap({"sendEmail"});

    // Strict parsing rejects a badly escaped address instead of quietly mending it.
    const QUrl url(Host::ToQString(app->OpenedUrls().at(0)), QUrl::StrictMode);
    const auto query = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    const std::string rule(34, '-');
    EXPECT_EQ(url.path(), "developers@gostop.example");
    // Just the subject and the body. Anything that broke out of them would be a third item.
    ASSERT_EQ(query.size(), 2);
    EXPECT_EQ(query[0].second, "a&b");
    EXPECT_THAT(query[1].second.toStdString(),
                AllOf(StartsWith(rule + "\nCloud Build Target Name: \n"),
                      HasSubstr(fmt::format("Time: \n\n{0}\n{1}\n\n{0}\ntrace\n{0}\nDevice Name: ", rule, line)),
                      HasSubstr("\nGraphics DeviceType: "), EndsWith("\nSupports Audio: False\n")));

    // With no recipient to choose from, the mail is still opened, with the address left blank.
    Find<Dropdown>()->ClearOptions();
    Tap({"sendEmail", "pageBack"});
    EXPECT_THAT(app->OpenedUrls().back(), StartsWith("mailto:?subject="));
    EXPECT_TRUE(Offers("emailStackTrace"));
}

} // namespace
