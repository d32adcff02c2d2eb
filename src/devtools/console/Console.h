// The developer console: the captured log, a tree of commands and the device's facts, opened by three quick taps.
// It knows nothing of the game. Until BeginOrReset has made it, the static calls do nothing.
#pragma once

#include "devtools/console/commands/CommandView.h"
#include "devtools/console/log/ConsoleView.h"
#include "devtools/console/log/UITheme.h"
#include "devtools/console/system/SystemView.h"
#include "devtools/device/TouchWatcher.h"

namespace Vosk::VoskDebug {

class Console : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, root)
    BINDING(QQuickItem*, animRoot)
    BINDING(Host::Button*, closeButton)
    BINDING(Vosk::VoskDebug::ConsoleView*, consoleView)
    BINDING(Vosk::VoskDebug::CommandView*, commandView)
    BINDING(Vosk::VoskDebug::SystemView*, systemView)

public:
    static bool IsActive();
    static const UITheme& Theme();

    // Makes the console unless it exists, empties its log and rebuilds its system page.
    static void BeginOrReset();
    static void Open();
    static void Close();

    // Runs on every press of one of the console's buttons; they are silent without it.
    static void SetSoundCallback(std::function<void()> callback);
    Q_INVOKABLE static void PlayButtonSound();

    // Leaves the taps at some places, given in pixels from the top-left of the screen, to another gesture.
    static void IgnoreTaps(std::function<bool(QPointF)> isIgnored);

    // "Tools/Reset" is the command Reset in the folder Tools. A path that exists keeps its first action.
    static void AddCommand(std::string_view path, std::function<void()> action, bool refresh, bool autoClose);
    static void RemoveCommand(std::string_view path, bool refresh);
    static void RefreshCommand();

    // The captured log, one "[12:00:00] the message" a line; empty without a console.
    static std::string LogText();

    // Adds an item to the system page's group of that name, until the next BeginOrReset.
    static void AddSystemInfo(const std::string& name, std::string_view key, std::string_view value);

    // For a template that animates the panel; opening and closing are immediate without one.
    Q_INVOKABLE void OnOpenAnimation() {}
    Q_INVOKABLE virtual void PopupAnimation(qreal scale) { m_animRoot->setScale(scale); }
    Q_INVOKABLE void OnCloseAnimation() { PopupAnimationComplete(); }

private:
    void OnCreate() override;
    void Initialize();
    void CountTap(QPointF position);
    void OnOpen();
    void OnClose();
    void PopupAnimationComplete();

    TouchWatcher m_input;
    double m_lastTapTime = std::numeric_limits<double>::lowest();
    int m_tapCount = 0;
};

} // namespace Vosk::VoskDebug
