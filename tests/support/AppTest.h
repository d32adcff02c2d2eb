// The fixture of every test that needs the host: an offscreen app on the virtual clock, with a data folder of its own.
// An error line or a QML warning fails the test unless the test has taken it from the driver.
#pragma once

#include "drive/Driver.h"
#include "host/App.h"
#include "host/Task.h"
#include "host/Text.h"

#include <QQmlComponent>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>

class AppTest : public testing::Test {
protected:
    AppTest();

    // Starts the app, so a fixture changes `options` in its constructor.
    void SetUp() override { Start(); }
    void TearDown() override;

    // Quits the app, if it runs, and starts it on the same data folder with the options as they are now.
    void Start();
    void Stop() { app.reset(); }

    // What a fixture adds to each new run of the app.
    virtual void OnStarted() {}

    // Makes an item above the scenes from the body of a template; QtQuick and Gostop are imported already.
    QQuickItem* Make(std::string_view qml) const;

    // Runs the app until the task has settled, and gives its result. Throws what it threw, or if it never completes.
    template <class T>
    T Await(Host::Task<T> task) const {
        driver.WaitUntil([&] { return !task.IsPending(); });
        return task.Result();
    }

    // Writes a screenshot into the folder that GOSTOP_SHOTS names, if it names one.
    void Snap(std::string_view name) const;

    QTemporaryDir folder;
    Host::Options options;
    Driver driver;
    std::unique_ptr<Host::App> app;
};

// The size of a long run: small in every build, and as large as an environment variable asks.
int CountFromEnvironment(const char* variable, int otherwise);
