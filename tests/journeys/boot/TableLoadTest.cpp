// A table whose template cannot be made leaves the player on the boot screen with the error dialog, and its button
// makes the table afresh.
#include "host/Assets.h"
#include "journeys/boot/BootTest.h"
#include "support/Files.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>

#include <atomic>
#include <fstream>

using namespace testing;
using Host::RuntimePlatform;

namespace {

// Hands the first compile of the table a template that gives one of its parts nothing, as a mix-up of compiled
// templates would. The scene's own part is checked last, so every layer, the dialogs' manager included, has been
// made by then.
class TableBrokenOnce : public QQmlAbstractUrlInterceptor {
public:
    explicit TableBrokenOnce(const std::filesystem::path& folder) : m_broken(folder / "InGameUI.qml") {
        std::string table = ContentsOf(Host::Assets::ShareDir() / "templates/Game/InGame/InGameUI.qml");
        const std::string part = "overlay: attachments";
        table.replace(table.find(part), part.size(), "overlay: null");
        std::ofstream(m_broken) << table;
    }

    QUrl intercept(const QUrl& url, DataType type) override {
        if (type != QmlFile || !url.path().endsWith("/InGameUI.qml") || m_hasBroken.exchange(true))
            return url;
        return QUrl::fromLocalFile(Host::ToQString(m_broken.native()));
    }

private:
    std::filesystem::path m_broken;
    // Templates are compiled on Qt's loading thread too.
    std::atomic<bool> m_hasBroken = false;
};

class TableLoadTest : public BootTest, public WithParamInterface<RuntimePlatform> {
protected:
    // Outlives the app, which asks it about every template.
    TableBrokenOnce brokenTable{options.dataDir};
};

TEST_P(TableLoadTest, ATableThatCannotBeMadeLeavesTheBootWithADialogWhoseButtonMakesItAfresh) {
    if (GetParam() == RuntimePlatform::Android)
        OnAPhoneWithAds();
    Launch();
    app->Qml().addUrlInterceptor(&brokenTable);
    ASSERT_TRUE(ReachesLoginPanel());
    ASSERT_TRUE(driver.Tap("guestLogin"));

    ASSERT_TRUE(Sees("일시적인 오류가 발생했습니다."));
    EXPECT_TRUE(driver.Sees("cannot load the scene InGameUI"));
    EXPECT_TRUE(driver.Sees("Ver 6.03")) << "the boot screen stays as it was";
    EXPECT_EQ(Host::Scenes::ActiveName(), "Intro");
    EXPECT_EQ(State(), STATE_INTRO::PLAY_INGAME);
    EXPECT_THAT(driver.TakeErrors(),
                AllOf(Contains(HasSubstr("has no overlay")), Contains(HasSubstr("The table could not be made"))));
    SnapAt("ok", "table-load-failed");

    ASSERT_TRUE(driver.Tap("ok"));
    ASSERT_TRUE(ReachesTable());
    ASSERT_TRUE(driver.Tap("tutorialSkip"));
    EXPECT_TRUE(PlayUntil(IsMyTurn));
}

INSTANTIATE_TEST_SUITE_P(Platforms, TableLoadTest, Values(RuntimePlatform::Desktop, RuntimePlatform::Android),
                         [](const auto& info) { return info.param == RuntimePlatform::Android ? "Phone" : "Desktop"; });

} // namespace
