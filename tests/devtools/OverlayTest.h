// The fixture of the debug menu's and the console's tests: both overlays over an empty canvas.
#pragma once

#include "devtools/bridge/DebugMenuMono.h"
#include "devtools/console/Console.h"
#include "devtools/menu/DebugMenu.h"
#include "host/scene/Window.h"
#include "support/AppTest.h"

class OverlayTest : public AppTest {
protected:
    using Console = Vosk::VoskDebug::Console;

    void OnStarted() override {
        Console::BeginOrReset();
        Vosk::DebugMenuMono::SafeInit();
        driver.Wait(50);
    }

    static MIREL::DebugMenu::DebugMenu& Menu() { return MIREL::DebugMenu::DebugMenu::Instance(); }

    template <class T>
    T* Find() const {
        return Host::Find<T>(app->GetWindow().Canvas());
    }

    // Taps each control in turn, too slowly to open the console.
    void Tap(std::initializer_list<std::string_view> controls) const {
        for (const std::string_view control : controls) {
            ASSERT_TRUE(driver.Tap(control, 100)) << control;
            driver.Wait(320);
        }
    }

    bool Offers(std::string_view control) const { return driver.FindControl(control).has_value(); }

    // The texts of the controls of that name, from the top down.
    std::vector<std::string> Rows(std::string_view name) const {
        std::vector<Control> controls = driver.Controls();
        std::ranges::sort(controls, {}, [](const Control& control) { return control.point.y(); });
        std::vector<std::string> texts;
        for (const Control& control : controls)
            if (control.name == name)
                texts.push_back(control.text);
        return texts;
    }

    // Logs a line, and keeps it from failing the test if it is an error.
    void Write(Host::LogType type, const std::string& text, const std::string& stackTrace = {}) {
        EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
        Host::PlatformLog::Write(type, text, stackTrace);
        driver.TakeErrors();
        driver.Wait(16);
    }
};
