/*
 * Runs the host app for the tests: the constructor sets the options, Start makes a fresh app from
 * them, and TearDown quits it and checks for errors nobody took. The environment can turn on the
 * log, the window's height and the screenshots.
 */
#include "support/AppTest.h"

#include "host/Assets.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"

AppTest::AppTest() {
    Host::PlatformLog::SetPrintsInformation(!qEnvironmentVariableIsEmpty("GOSTOP_LOG"));
    options.dataDir = folder.path().toStdString();
    options.offscreen = true;
    options.seed = 1;
    options.windowSize = QSize(540, CountFromEnvironment("GOSTOP_WINDOW_HEIGHT", 960));
}

// The app is stopped first, so that errors logged while it quits count too.
void AppTest::TearDown() {
    Stop();
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

void AppTest::Start() {
    Stop();
    app = std::make_unique<Host::App>(options);
    OnStarted();
}

QQuickItem* AppTest::Make(std::string_view qml) const {
    QQmlComponent source(&app->Qml());
    const auto file = Host::Assets::ShareDir() / "templates/Test.qml";
    // The imports share the body's first line, which keeps the line numbers in QML errors true to
    // the body. The address only serves to resolve relative names as for a template.
    source.setData("import QtQuick; import Gostop; " + QByteArray(qml.data(), std::ssize(qml)),
                   QUrl::fromLocalFile(Host::ToQString(file.native())));
    return Host::Instantiate(source, Host::Scenes::Persistent());
}

void AppTest::Snap(std::string_view name) const {
    const QString shots = qEnvironmentVariable("GOSTOP_SHOTS");
    if (!shots.isEmpty() && QDir().mkpath(shots))
        driver.Shot().save(shots + '/' + Host::ToQString(name) + ".png");
}

int CountFromEnvironment(const char* variable, int otherwise) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}
