#include "journeys/robustness/Monkey.h"

#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "framework/popup/PopupManager.h"
#include "framework/popup/global/GlobalPopup.h"
#include "host/Clock.h"

#include <QRegularExpression>

namespace fs = std::filesystem;

namespace {

constexpr int kLongestFit = 40;
constexpr int kLongestLatency = 6000;
constexpr int kGlanceMilliseconds = 240;
constexpr int kGlancesWithFits = 200;
constexpr int kGlancesForAGame = 1500;
constexpr int kWaitGlanceMilliseconds = 100;
constexpr std::size_t kDeedsRemembered = 60;

// From within the same frame to the length of an animation.
constexpr int kPauses[] = {0, 0, 16, 16, 50, 120, 250, 400, 700, 1500};
constexpr const char* kTexts[] = {"고수", "a", "타짜왕123", "<b>{0}%s", "  ", "😀", "가나다라마바사아자차카타파하"};

// What leads on towards the end of a game. A group is tapped only when nothing in those before it can be.
const QRegularExpression kOnward[] = {
    QRegularExpression("^(useLocal|confirmChoice|start|guestLogin|tutorial(Skip|Start|Next|Complete))$"),
    QRegularExpression("^(cancel|close|closeChoice|closeMenu|localClose|agreeAll|shownCaptures)$"),
    QRegularExpression("^(ok|choice.|fourCard.*|shake.*|gukjin.*|go|stop|result(Next|Point|Ad)|revive.*|hand .*)$")};

// What is logged when the player backs out of a sign-in, picks another account for the games service, or leaves it.
const QRegularExpression kPlayersErrors("The sign-in was cancelled|SE005|SE008|SE009");
// The complaints that an injected fault accounts for: of the call itself, and of the callers that report it.
const QRegularExpression kNetworkErrors(R"(\w\.\w+ failed\b|The device is offline|Cannot call \w+$|is not created$)"
                                        R"(|SE00[34]|FE003|GE00[78]|error: ServiceError$|\]Exception: Assert$)"
                                        R"(|Migration Fail: (the earlier record cannot be read|ServiceError)$)"
                                        R"(|Exception: Api (Check dependency error|Init Error) ServiceError$)");

bool Matches(const QRegularExpression& pattern, std::string_view text) {
    return pattern.match(Host::ToQString(text)).hasMatch();
}

bool IsAtTable() {
    return InGameScene::Instance() && FirebaseManager::Instance()->user;
}

} // namespace

void Monkey::Live(std::uint32_t seed, int games) {
    m_random.seed(seed);
    Relaunch();
    while (m_finishedGames < games && !HasFailure()) {
        HaveAFit();
        FinishAGame();
    }
}

void Monkey::TearDown() {
    if (HasFailure() && app) {
        Snap("monkey");
        for (const Control& control : driver.Controls())
            Note("could tap " + control.name);
        fmt::print("The last deeds:\n{}\nOn the screen: {}\n", fmt::join(m_lastDeeds, "\n"),
                   fmt::join(driver.Texts(), " | "));
    }
    BootTest::TearDown();
}

void Monkey::HaveAFit() {
    static constexpr Mischief kMischief[] = {
        {45, &Monkey::TapControl}, {12, &Monkey::TapAnywhere},    {6, &Monkey::TapTwice},
        {5, &Monkey::Drag},        {8, &Monkey::PressBack},       {2, &Monkey::TypeText},
        {0.5, &Monkey::Draw},      {1, &Monkey::LeaveAndReturn},  {3, &Monkey::SpoilNetwork},
        {2, &Monkey::MendNetwork}, {0.3, &Monkey::PlayElsewhere}, {0.3, &Monkey::Restart},
        {0.3, &Monkey::Crash}};
    std::vector<double> weights;
    std::ranges::transform(kMischief, std::back_inserter(weights), &Mischief::weight);
    std::discrete_distribution<> pick(weights.begin(), weights.end());

    for (int left = Below(kLongestFit); left > 0 && !HasFailure(); --left) {
        (this->*kMischief[pick(m_random)].commit)();
        Pass(kPauses[Below(std::size(kPauses))]);
    }
}

void Monkey::TapControl() {
    if (const std::vector<Control> controls = driver.Controls(); !controls.empty())
        Tap(controls[Below(controls.size())]);
}

void Monkey::TapAnywhere() {
    Tap({.point = AnyPoint()});
}

// Both taps land before the app has had a frame to answer the first.
void Monkey::TapTwice() {
    const std::vector<Control> controls = driver.Controls();
    for (int tap = 0; tap < 2 && !controls.empty(); ++tap)
        Tap(controls[Below(controls.size())]);
}

// The game goes on under the finger, so what was pressed may be gone when it lifts.
void Monkey::Drag() {
    const std::vector<Control> controls = driver.Controls();
    const QPoint from = controls.empty() ? AnyPoint() : controls[Below(controls.size())].point;
    const QPoint to = Below(2) ? from : AnyPoint();
    Note(fmt::format("drag {} {} to {} {}", from.x(), from.y(), to.x(), to.y()));
    driver.Press(from);
    driver.Wait(kPauses[Below(std::size(kPauses))]);
    if (Below(4) == 0)
        PressBack();
    driver.Move(to);
    driver.Release(to);
    m_waitsSince.reset();
}

void Monkey::PressBack() {
    Note("back");
    driver.Back();
}

void Monkey::TypeText() {
    const char* text = kTexts[Below(std::size(kTexts))];
    Note(fmt::format("type {}", text));
    driver.Type(text);
}

void Monkey::Draw() {
    Note("draw");
    driver.Shot();
}

void Monkey::LeaveAndReturn() {
    Note("leave and return");
    app->SetPaused(true);
    driver.Wait(Below(3000));
    app->SetPaused(false);
    m_waitsSince.reset();
}

// A stalled call goes on, late, when the network is mended.
void Monkey::SpoilNetwork() {
    const std::string faults[] = {"offline",
                                  "offline",
                                  fmt::format("latency {}", Below(kLongestLatency + 1)),
                                  fmt::format("latency {}", Below(kLongestLatency / 10)),
                                  fmt::format("fail any {}", 1 + Below(8)),
                                  fmt::format("stall database.write {}", 1 + Below(3)),
                                  fmt::format("stall database.read {}", 1 + Below(3))};
    m_hasInjectedFaults = true;
    Inject(faults[Below(std::size(faults))]);
}

void Monkey::MendNetwork() {
    for (const char* remedy : {"online", "latency 0", "clear"})
        Inject(remedy);
}

void Monkey::PlayElsewhere() {
    if (!IsAtTable())
        return;
    Note("another device commits");
    CommitElsewhere(GameData::UserInfo().Money() / 2 + 1);
}

void Monkey::Restart() {
    Note("restart");
    Relaunch();
}

// Whatever the app writes on its way out is taken back.
void Monkey::Crash() {
    Note("crash");
    const QTemporaryDir aside;
    const fs::path atCrash = aside.path().toStdString();
    fs::copy(options.dataDir, atCrash, fs::copy_options::recursive);
    fs::remove(atCrash / "running.lock");
    Stop();
    fs::remove_all(options.dataDir);
    fs::copy(atCrash, options.dataDir, fs::copy_options::recursive);
    Relaunch();
}

// A bad network may stop the boot for good, and then the player starts the app again. Nothing may stop the table.
void Monkey::FinishAGame() {
    bool isFinished = TriesToFinishAGame();
    while (!isFinished && !InGameScene::Instance() && m_hasInjectedFaults) {
        Restart();
        isFinished = TriesToFinishAGame();
    }
    EXPECT_TRUE(isFinished) << "the app hangs";
}

bool Monkey::TriesToFinishAGame() {
    const int before = m_finishedGames;
    for (int glance = 0; glance < kGlancesForAGame; ++glance) {
        if (m_finishedGames > before || HasFailure())
            return true;
        // Fits fall anywhere in a game, but then they cease: a restart would cover up a hang.
        if (glance < kGlancesWithFits && Below(100) == 0)
            HaveAFit();
        TapOnward();
        Pass(kGlanceMilliseconds);
    }
    return false;
}

void Monkey::TapOnward() {
    const std::vector<Control> controls = driver.Controls();
    for (const QRegularExpression& group : kOnward) {
        std::vector<Control> onward = controls;
        std::erase_if(onward, [&](const Control& control) { return !Matches(group, control.name); });
        if (!onward.empty())
            return Tap(onward[Below(onward.size())]);
    }
}

void Monkey::Relaunch() {
    Stop();
    CheckErrors();
    options.seed = m_random();
    m_hasInjectedFaults = false;
    m_hasStalledCalls = false;
    m_waitsSince.reset();
    Launch();
    FirebaseManager::Instance()->conflictResolved.Add([this](ResolveConflict choice, auto&&...) {
        if (choice == ResolveConflict::UseRemote)
            m_playCount.reset();
    });
    if (Below(4) == 0)
        SpoilNetwork();
}

void Monkey::Tap(const Control& control) {
    if (app->HasQuit())
        return;
    Note(fmt::format("tap {} {} {}", control.point.x(), control.point.y(), control.name));
    const bool isHandCard = control.name.starts_with("hand ");
    if (isHandCard && control.item && IsMyTurn())
        ExpectTableShowsTheEngine();
    driver.Tap(control.point);
}

void Monkey::Inject(const std::string& fault) {
    Note("fault " + fault);
    Fault(fault);
    if (fault.starts_with("stall"))
        m_hasStalledCalls = true;
    else if (fault == "clear")
        m_hasStalledCalls = false;
}

void Monkey::Pass(int milliseconds) {
    for (int left = milliseconds; left > 0; left -= kWaitGlanceMilliseconds) {
        driver.Wait(std::min(left, kWaitGlanceMilliseconds));
        CheckWaits();
    }
    CheckErrors();
    CheckRecord();
    if (app->HasQuit() && !HasFailure())
        Restart();
}

void Monkey::CheckErrors() {
    for (const std::string& error : driver.TakeErrors())
        if (!Matches(kPlayersErrors, error) && !(m_hasInjectedFaults && Matches(kNetworkErrors, error)))
            ADD_FAILURE() << "unexplained: " << error;
}

void Monkey::CheckRecord() {
    // Signing out is the one way to another player's record that asks no question.
    if (InGameScene::Instance() && !FirebaseManager::Instance()->user)
        m_playCount.reset();
    if (!IsAtTable())
        return;
    const std::int64_t playCount = GameData::UserInfo().playCount;
    EXPECT_GE(playCount, m_playCount.value_or(0)) << "a finished game is lost";
    if (m_playCount && playCount > *m_playCount)
        ++m_finishedGames;
    m_playCount = playCount;
}

// A call that has been on its way for a second, while the player has nothing to do, must be shown. The boot's first
// step waits a moment for the connection as well.
void Monkey::CheckWaits() {
    const double now = Host::Clock::Time();
    if (!WaitsOnTheCloud() || !m_waitsSince)
        m_waitsSince = now;
    const bool isFirstStep = IntroScene::Instance() && IntroScene::Instance()->State() == STATE_INTRO::INIT;
    const double patience = PatientNLP::kPatienceSeconds + kWaitGlanceMilliseconds / 1000.0 +
                            (isFirstStep ? FirebaseManager::kConnectSeconds : 0);
    if (std::min(now - *m_waitsSince, Platform::FaultInjector::Get().LongestCallInFlight()) <= patience)
        return;
    ADD_FAILURE() << fmt::format("a wait on the cloud without the loading dialog since {:.3f}, with {}", *m_waitsSince,
                                 fmt::join(driver.Texts(), " | "));
    m_waitsSince = now;
}

// Nothing moves on the table or the boot screen, the player has nothing to tap, and a call is on its way. A stalled
// call may be on its way long after anybody waits for it, so the monkey cannot tell while it has stalled one.
bool Monkey::WaitsOnTheCloud() {
    if (app->HasQuit() || m_hasStalledCalls || Platform::FaultInjector::Get().LongestCallInFlight() == 0)
        return false;
    const FromLogic* table = FromLogic::Instance();
    if (table ? !table->IsIdle() || IsMyTurn() : !IntroScene::Instance())
        return false;
    if (GlobalPopup::globalPopupList().CheckPopupActive(PopupManager::Instance(), GLOBAL_POPUP::NETWORK_LOADING))
        return false;
    const std::vector<Control> controls = driver.Controls();
    return std::ranges::none_of(controls, [](const Control& control) {
        return std::ranges::any_of(kOnward,
                                   [&](const QRegularExpression& group) { return Matches(group, control.name); });
    });
}

void Monkey::Note(std::string deed) {
    deed = fmt::format("{:9.3f} {}", Host::Clock::Time(), deed);
    Host::PlatformLog::Write(Host::LogType::Log, "[Monkey]" + deed);
    m_lastDeeds.push_back(std::move(deed));
    if (m_lastDeeds.size() > kDeedsRemembered)
        m_lastDeeds.pop_front();
}
