/*
 * Starts the game inside the bench process and plays it through its visible controls. Glance picks
 * a point at most twice a second, Tap or Advance delivers it, and the loops built on them run
 * until a condition holds. PlayUntil moves the virtual clock frame by frame, while TapUntil,
 * WaitFor and RunUntil let real time pass in an event loop. Frames are counted through the
 * window's swap signal, which Draw also uses to tell whether anything was shown. A game that
 * offers nothing to tap for a minute ends in an exception that lists the texts on screen.
 */
#include "Sitting.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/decks/MyHandDeck.h"
#include "app/GameApp.h"
#include "framework/store/UserDefault.h"
#include "host/Clock.h"
#include "host/scene/Window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// Seeds both the game and the player's choices, so the shuffles and the taps draw on repeatable
// sequences.
constexpr std::uint32_t kSeed = 2024;
constexpr double kGlanceSeconds = 0.5;
constexpr double kPatienceSeconds = 60;
// Long enough for the figures to count up and the showers to fill the screen.
constexpr double kResultSeconds = 4;

// Controls the player may tap by name. Cards and "cancel" are handled apart in Choose; any other
// control is ignored, so a screen that offers nothing else ends as a stall.
constexpr std::string_view kAnswers[] = {
    "agreeAll", "start", "guestLogin", "fourCardGo", "choice1",    "choice2", "shakeNo", "shakeYes",
    "go",       "stop",  "gukjinKeep", "gukjinMove", "resultNext", "revive",  "ok",      "localClose"};

Host::Options OptionsFor(const std::filesystem::path& dataDir, QSize windowSize, Sitting::Mode mode) {
    return {.dataDir = dataDir,
            .offscreen = mode == Sitting::Mode::Offscreen,
            .startTime = QDateTime::currentDateTime(),
            .seed = kSeed,
            .windowSize = windowSize};
}

} // namespace

Sitting::Sitting(const std::filesystem::path& dataDir, QSize windowSize, Mode mode, bool isNewPlayer)
    : m_app(OptionsFor(dataDir, windowSize, mode)), m_choices(kSeed) {
    // The clock is switched before the game starts, so that no wait begins on the real one.
    if (mode == Mode::Stepped)
        Host::Clock::UseVirtual(QDateTime::currentDateTime());
    GameApp::Start();
    if (!isNewPlayer)
        InGameScene::OnEachTable(
            [](QQuickItem*) { UserDefault::SetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL, true); });

    // Connected before the window is shown, so that the first frame counts too. The handler keeps
    // a pointer to this object, which therefore has to stay where it was built.
    Host::Window& window = m_app.GetWindow();
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
        m_wasShown = true;
        ++m_framesShown;
    });
    if (mode != Mode::Offscreen)
        window.show();
    // Qt draws nothing into a window that is not exposed, so Draw would have no effect before
    // this. An offscreen window is never shown and must not be waited for.
    while (mode == Mode::Stepped && !window.isExposed())
        QCoreApplication::processEvents();
}

std::optional<QPoint> Sitting::Glance() {
    const double now = Host::Clock::Time();
    if (now < m_nextGlance)
        return std::nullopt;
    // Tested before choosing, so a tap found after more than a minute without one still counts as
    // a stall.
    if (now - m_lastTap > kPatienceSeconds)
        throw std::runtime_error(fmt::format("the game has stalled at: {}", fmt::join(m_driver.Texts(), " | ")));
    m_nextGlance = now + kGlanceSeconds;
    const std::optional<QPoint> tap = Choose();
    if (tap)
        m_lastTap = now;
    return tap;
}

std::optional<QPoint> Sitting::Choose() {
    std::vector<Control> controls = m_driver.Controls();
    // The one dialog that offers a choice would open the store in a browser.
    if (const auto cancel = std::ranges::find(controls, "cancel", &Control::name); cancel != controls.end())
        return cancel->point;
    // Moves along with the clock while there is no result, and stands still once the button
    // appears. If the button is missing at 10.0 s and present from then on, it is tapped at the
    // first glance after 14.0 s.
    if (std::ranges::count(controls, "resultNext", &Control::name) == 0)
        m_resultSince = Host::Clock::Time();
    const bool hasSeenResult = Host::Clock::Time() - m_resultSince > kResultSeconds;
    std::erase_if(controls, [&](const Control& control) {
        // Cards are judged by their type rather than their name, and count only while the player
        // may play one.
        if (qobject_cast<CardEvent*>(control.item))
            return !IsMyTurn();
        return std::ranges::count(kAnswers, control.name) == 0 || (control.name == "resultNext" && !hasSeenResult);
    });
    // Also guards the remainder below against a division by zero, and leaves the random sequence
    // untouched when there is no choice.
    if (controls.empty())
        return std::nullopt;
    return controls[m_choices() % controls.size()].point;
}

void Sitting::Tap(std::optional<QPoint> point) const {
    if (point)
        m_driver.Tap(*point);
}

void Sitting::TapUntil(const std::function<bool()>& condition) {
    // Time spent since the last glance, such as a long measurement of a waiting screen, must not
    // count towards the stall.
    m_lastTap = Host::Clock::Time();
    while (!condition()) {
        Tap(Glance());
        // The condition is tested every 50 ms, but Glance still limits the taps to one per half
        // second.
        RunFor(std::chrono::milliseconds(50));
    }
}

bool Sitting::Offers(std::string_view control) const {
    return m_driver.FindControl(control).has_value();
}

void Sitting::WaitFor(std::string_view control) const {
    const double start = Host::Clock::Time();
    while (!Offers(control)) {
        if (Host::Clock::Time() - start > kPatienceSeconds)
            throw std::runtime_error(fmt::format("no {} at: {}", control, fmt::join(m_driver.Texts(), " | ")));
        RunFor(std::chrono::milliseconds(50));
    }
}

void Sitting::TapWhenReady(std::string_view control) const {
    WaitFor(control);
    // No events run between the wait and this second lookup, so the control is still there.
    m_driver.Tap(m_driver.FindControl(control)->point);
}

// The tap goes first, so that the frame that follows already shows its effect.
void Sitting::Advance(std::optional<QPoint> tap) const {
    Tap(tap);
    m_driver.Wait(Host::Clock::kVirtualFrame.count());
}

bool Sitting::Draw() {
    // Cleared first, because the swap signal sets it again while the request is handled; it stays
    // false if nothing was drawn.
    m_wasShown = false;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_app.GetWindow(), &request);
    QCoreApplication::processEvents();
    return m_wasShown;
}

void Sitting::PlayUntil(const std::function<bool()>& condition) {
    while (!condition())
        Advance(Glance());
}

void Sitting::RunUntil(const std::function<bool()>& condition) const {
    QEventLoop loop;
    // The loop is the context of the connection, which ends with it, so the captured references
    // cannot outlive this call.
    QObject::connect(&m_app.GetWindow(), &QQuickWindow::frameSwapped, &loop, [&] {
        if (condition())
            loop.quit();
    });
    // Counts real time over the whole call, whatever progress the game makes. Exit code 1 tells
    // the timeout from a normal quit, which gives 0.
    QTimer::singleShot(std::chrono::seconds(qRound(kPatienceSeconds)), &loop, [&] { loop.exit(1); });
    if (loop.exec() != 0)
        throw std::runtime_error("the game has stalled");
}

// Runs the event loop instead of sleeping, so the game goes on meanwhile.
void Sitting::RunFor(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Sitting::IsDealing() {
    using enum Gostop::LOGIC_MSG;
    const auto message = FromLogic::Instance() ? FromLogic::Instance()->CurrentHouseMsg().Msg : NONE;
    return message == NTF_CARD_SHUFFLE || message == NTF_CARD_DEAL_FIRST || message == NTF_CARD_DEAL_SECOND;
}

bool Sitting::IsMyTurn() {
    // The bridge does not exist before the first table, and the dealer is only asked for once it
    // does and is idle.
    if (!FromLogic::Instance() || !FromLogic::Instance()->IsIdle())
        return false;
    auto& hand = static_cast<MyHandDeck&>(DealerLayer::Instance()->AnimationController().myDeck().handDeck());
    return std::ranges::any_of(hand.Slots(), &CardEvent::Enable);
}

int Sitting::GamesPlayed() {
    return InGameScene::Instance() ? static_cast<int>(GameData::UserInfo().playCount) : 0;
}
