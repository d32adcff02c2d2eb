/*
 * Counts taps until enough quick ones show the panel, and passes the static calls on to the one
 * console instance. The per-app state holds that instance beside the sound callback and the tap
 * filter, so these two can be set before a console exists and outlast it. BeginOrReset finds or
 * makes the instance and then runs Initialize, which ties the pages to a log. Commands and system
 * facts added while there is no instance are dropped.
 */
#include "devtools/console/Console.h"

#include "host/Clock.h"
#include "host/PerApp.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"

namespace Vosk::VoskDebug {
namespace {

// Half a tick of the clock is added so that a gap of exactly 0.3 s is quick, however it rounds.
constexpr double kQuickTapSeconds = 0.3 + 0.0005;
constexpr int kTapsToOpen = 3;

struct ConsoleState {
    QPointer<Console> instance;
    std::function<void()> soundCallback;
    std::function<bool(QPointF)> isTapIgnored;
};

ConsoleState& State() {
    return Host::PerApp<ConsoleState>();
}

template <class T>
T* FindAnywhere() {
    // The search starts one level above the persistent scene, so it is not limited to that scene.
    return Host::Find<T>(Host::Scenes::Persistent()->parentItem());
}

} // namespace

REGISTER_COMPONENT(Console);

bool Console::IsActive() {
    // The pointer can still be set when the component already counts as destroyed, so both are
    // checked.
    return State().instance && !State().instance->IsDestroyed();
}

const UITheme& Console::Theme() {
    return Host::PerApp<UITheme>();
}

void Console::BeginOrReset() {
    if (!IsActive())
        State().instance = FindAnywhere<Console>();
    if (!IsActive())
        State().instance = Host::Instantiate<Console>("VoskConsole", Host::Scenes::Persistent());
    if (IsActive())
        State().instance->Initialize();
}

void Console::Open() {
    if (IsActive())
        State().instance->OnOpen();
}

void Console::Close() {
    if (IsActive())
        State().instance->OnClose();
}

void Console::SetSoundCallback(std::function<void()> callback) {
    State().soundCallback = std::move(callback);
}

void Console::PlayButtonSound() {
    if (State().soundCallback)
        State().soundCallback();
}

void Console::IgnoreTaps(std::function<bool(QPointF)> isIgnored) {
    State().isTapIgnored = std::move(isIgnored);
}

void Console::AddCommand(std::string_view path, std::function<void()> action, bool refresh, bool autoClose) {
    if (IsActive())
        State().instance->m_commandView->Add(path, std::move(action), refresh, autoClose);
}

void Console::RemoveCommand(std::string_view path, bool refresh) {
    if (IsActive())
        State().instance->m_commandView->Remove(path, refresh);
}

void Console::RefreshCommand() {
    if (IsActive())
        State().instance->m_commandView->Refresh();
}

void Console::AddSystemInfo(const std::string& name, std::string_view key, std::string_view value) {
    if (IsActive())
        State().instance->m_systemView->AppendExtra(name, key, value);
}

std::string Console::LogText() {
    const Log* log = IsActive() ? FindAnywhere<Log>() : nullptr;
    return log ? log->GetLogList().Text() : "";
}

void Console::OnCreate() {
    m_closeButton->OnClick(this, [this] { OnClose(); });
    connect(&m_input, &TouchWatcher::tapped, this, &Console::CountTap);
}

// A log that already exists is reused; a new one is created under the console. It is emptied
// before the log page gets it, since a visible page lists the content at once.
void Console::Initialize() {
    auto* log = FindAnywhere<Log>();
    if (!log) {
        log = Host::Create<Log>(this);
        log->setObjectName("@Log");
    }
    log->Clear();
    m_consoleView->Initialize(log);
    m_systemView->Initialize();
}

void Console::CountTap(QPointF position) {
    if (m_root->isVisible())
        return;
    // A tap on another tool, however quick, is that tool's, and the next one starts a new count.
    if (TouchWatcher::IsOnDeveloperTool(position) || (State().isTapIgnored && State().isTapIgnored(position))) {
        m_tapCount = 0;
        return;
    }
    const double now = Host::Clock::Time();
    // The gap runs from the previous tap, not from the first. Taps at 10.0, 10.2 and 10.5 s count
    // 1, 2 and 3 and open the panel; with the last at 10.6 s the count would fall back to 1. The
    // very first tap also gives 1, because m_lastTapTime starts at the lowest double.
    m_tapCount = now - std::exchange(m_lastTapTime, now) > kQuickTapSeconds ? 1 : m_tapCount + 1;
    if (m_tapCount < kTapsToOpen)
        return;
    m_tapCount = 0;
    // A frame later, or the tap would land on the panel that it has just opened.
    Host::Clock::OnNextFrame(this, [this] { OnOpen(); });
}

void Console::OnOpen() {
    m_root->setVisible(true);
}

// Close comes through here as well, so closing from code plays the button sound too.
void Console::OnClose() {
    PlayButtonSound();
    PopupAnimationComplete();
}

void Console::PopupAnimationComplete() {
    m_root->setVisible(false);
}

} // namespace Vosk::VoskDebug
