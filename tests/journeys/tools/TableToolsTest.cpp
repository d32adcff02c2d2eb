/*
 * Drives the table's debug tools the way a player would, by keys and taps, for the journeys that
 * derive from this fixture. Open has to come first, as it starts the table and waits until it can
 * be used. The helpers assert inside themselves, which ends only the helper, so a test goes on
 * after a failed press.
 */
#include "journeys/tools/TableToolsTest.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "framework/log/Debug.h"

void TableToolsTest::Open(std::optional<Deal> deal) {
    OpenTable([deal] {
        GameData::SettingData().Mission.SetValue(false);
        if (deal)
            Arrange(*deal);
    });
    Debug::SetLogLevel(Gostop::LOGLEVEL::VERBOSE);
    // A deal may begin with the question about four cards, before any turn.
    ASSERT_TRUE(driver.WaitUntil([] { return IsMyTurn() || NotiLayer::Instance()->FourCardQuestion().isVisible(); }));
}

void TableToolsTest::TearDown() {
    if (app && !app->HasQuit())
        EXPECT_FALSE(driver.FindControl("closeConsole")) << "quick taps on a tool opened the console";
    JourneyTest::TearDown();
}

bool TableToolsTest::Reach(std::string_view name) const {
    driver.Wait(32);
    if (driver.Tap(name, 0))
        return true;
    // Not on show yet, so every scrolling area around any control is moved to its end before the
    // second, more patient try.
    for (const Control& control : driver.Controls())
        for (QQuickItem* above = control.item; above; above = above->parentItem())
            if (above->inherits("QQuickFlickable"))
                above->setProperty("contentY", above->property("range"));
    return driver.Tap(name, 1000);
}

void TableToolsTest::PressButton(std::string_view path) const {
    driver.Key("F7");
    for (const QString& part : Host::ToQString(path).split('/'))
        ASSERT_TRUE(Reach(part.toStdString())) << path;
}

void TableToolsTest::UseDrawer(std::string_view name) const {
    ASSERT_TRUE(driver.Tap("tableTools") && driver.Tap(name)) << name;
}

void TableToolsTest::Enter(std::string_view field, std::string_view text) const {
    ASSERT_TRUE(driver.Tap(field)) << field;
    driver.Key("Ctrl+A");
    driver.Type(text);
}

std::ptrdiff_t TableToolsTest::Logged(std::string_view text, std::string_view alongside) const {
    return std::ranges::count_if(m_lines, [&](const std::string& line) {
        return line.find(text) != line.npos && line.find(alongside) != line.npos;
    });
}
