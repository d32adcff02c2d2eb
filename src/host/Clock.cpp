#include "host/Clock.h"

#include "host/PerApp.h"
#include "host/PlatformLog.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

namespace Host {
namespace {

// After a stall, animations go on from where they were and do not jump to their end.
constexpr float kLongestFrameSeconds = 0.1F;

template <class Signature>
struct Owned {
    Owned(const QObject* object, std::function<Signature> function)
        : hasOwner(object != nullptr), owner(object), callback(std::move(function)) {}

    bool IsOrphan() const { return hasOwner && !owner; }

    bool hasOwner;
    QPointer<const QObject> owner;
    std::function<Signature> callback;
};

void Run(const Owned<void()>& call) {
    if (!call.IsOrphan())
        Guarded(call.callback);
}

// Feeds Qt's own animations with virtual time.
class VirtualDriver : public QAnimationDriver {
public:
    qint64 elapsed() const override { return milliseconds; }
    std::atomic<qint64> milliseconds = 0; // Any thread may ask for the date.
};

// Being one of Qt's animations puts the game's frames in step with QML's and with the display.
class Ticker : public QAbstractAnimation {
public:
    Ticker() {
        m_realTime.start();
        m_alarm.setSingleShot(true);
        m_alarm.setTimerType(Qt::PreciseTimer);
        connect(&m_alarm, &QTimer::timeout, this, &Ticker::RunDueTimers);
    }

    ~Ticker() override { stop(); }

    int duration() const override { return -1; }

    qint64 Milliseconds() const { return m_virtual ? m_virtual->elapsed() : m_realTime.elapsed(); }

    QDateTime Now() const {
        return m_origin.isValid() ? m_origin.addMSecs(Milliseconds()) : QDateTime::currentDateTime();
    }

    void SetNow(const QDateTime& now) { m_origin = now.toLocalTime().addMSecs(-Milliseconds()); }

    void AddTimer(double seconds, Owned<void()> call) {
        m_timers.emplace(Milliseconds() + std::max(1LL, std::llround(seconds * 1000)), std::move(call));
        SetAlarm();
    }

    void AddFrameCall(Owned<bool(float)> call) {
        m_everyFrame.push_back(std::move(call));
        Wake();
    }

    void AddNextFrameCall(Owned<void()> call) {
        m_nextFrame.push_back(std::move(call));
        Wake();
    }

    // The ticker never stops in virtual time, or Qt would time a lone pause animation by the wall clock.
    void UseVirtual() {
        m_virtual = std::make_unique<VirtualDriver>();
        m_virtual->install();
        Wake();
        QCoreApplication::sendPostedEvents();
    }

    void Step(qint64 milliseconds) {
        m_virtual->milliseconds += milliseconds;
        RunDueTimers();
        RunFrame();
        m_virtual->advance();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    void updateCurrentTime(int) override {
        if (m_virtual || m_waking)
            return;
        RunFrame();
        if (m_everyFrame.empty() && m_nextFrame.empty())
            stop();
    }

    // Starting an animation updates it at once, which must not count as a frame.
    void Wake() {
        if (state() == Running)
            return;
        m_lastFrame = Milliseconds();
        m_waking = true;
        start();
        m_waking = false;
    }

    void RunFrame() {
        const qint64 now = Milliseconds();
        const float seconds = std::min(static_cast<float>(now - m_lastFrame) / 1000, kLongestFrameSeconds);
        m_lastFrame = now;

        auto calls = std::exchange(m_everyFrame, {});
        std::ranges::for_each(std::exchange(m_nextFrame, {}), Run);
        std::erase_if(calls, [seconds](const Owned<bool(float)>& call) {
            bool goesOn = false;
            if (!call.IsOrphan())
                Guarded([&] { goesOn = call.callback(seconds); });
            return !goesOn;
        });
        m_everyFrame.insert(m_everyFrame.begin(), std::move_iterator(calls.begin()), std::move_iterator(calls.end()));
    }

    void RunDueTimers() {
        const qint64 now = Milliseconds();
        while (!m_timers.empty() && m_timers.begin()->first <= now)
            Run(m_timers.extract(m_timers.begin()).mapped());
        SetAlarm();
    }

    void SetAlarm() {
        if (!m_virtual && !m_timers.empty())
            m_alarm.start(std::chrono::milliseconds(std::max<qint64>(0, m_timers.begin()->first - Milliseconds())));
    }

    QElapsedTimer m_realTime;
    QDateTime m_origin;
    QTimer m_alarm;
    std::unique_ptr<VirtualDriver> m_virtual;
    std::multimap<qint64, Owned<void()>> m_timers;
    std::vector<Owned<void()>> m_nextFrame;
    std::vector<Owned<bool(float)>> m_everyFrame;
    qint64 m_lastFrame = 0;
    bool m_waking = false;
};

} // namespace

double Clock::Time() {
    return static_cast<double>(PerApp<Ticker>().Milliseconds()) / 1000;
}

QDateTime Clock::Now() {
    return PerApp<Ticker>().Now();
}

// It never makes the clock, which a worker thread must not.
std::chrono::system_clock::time_point Clock::LogTime() {
    const Ticker* ticker = Detail::perAppInstance<Ticker>.load();
    return ticker ? std::chrono::system_clock::time_point(std::chrono::milliseconds(ticker->Now().toMSecsSinceEpoch()))
                  : std::chrono::system_clock::now();
}

void Clock::After(double seconds, const QObject* owner, std::function<void()> callback) {
    PerApp<Ticker>().AddTimer(seconds, {owner, std::move(callback)});
}

void Clock::AfterCountedTime(double seconds, std::function<bool()> isOnHold, std::function<void()> callback) {
    constexpr double kHoldCheckSeconds = 0.25;
    if (!isOnHold)
        return After(seconds, nullptr, std::move(callback));
    const double step = std::min(seconds, kHoldCheckSeconds);
    After(step, nullptr, [seconds, step, isOnHold = std::move(isOnHold), callback = std::move(callback)]() mutable {
        const double left = isOnHold() ? seconds : seconds - step;
        if (left <= 0)
            callback();
        else
            AfterCountedTime(left, std::move(isOnHold), std::move(callback));
    });
}

void Clock::EveryFrame(const QObject* owner, std::function<bool(float)> callback) {
    PerApp<Ticker>().AddFrameCall({owner, std::move(callback)});
}

void Clock::OnNextFrame(const QObject* owner, std::function<void()> callback) {
    PerApp<Ticker>().AddNextFrameCall({owner, std::move(callback)});
}

void Clock::UseVirtual(const QDateTime& now) {
    PerApp<Ticker>().UseVirtual();
    SetNow(now);
}

void Clock::Step(std::chrono::milliseconds frame) {
    PerApp<Ticker>().Step(frame.count());
}

void Clock::SetNow(const QDateTime& now) {
    PerApp<Ticker>().SetNow(now);
}

Task<> Delay(double seconds) {
    const TaskSource<> source;
    Clock::After(seconds, nullptr, [source] { source.Complete(); });
    return source.GetTask();
}

Task<> NextFrame() {
    const TaskSource<> source;
    Clock::OnNextFrame(nullptr, [source] { source.Complete(); });
    return source.GetTask();
}

Task<> WaitUntil(std::function<bool()> condition) {
    if (condition())
        return Ready();
    const TaskSource<> source;
    Clock::EveryFrame(nullptr, [source, condition = std::move(condition)](float) {
        if (!source.IsWanted())
            return false;
        if (condition())
            source.Complete();
        return source.IsPending();
    });
    return source.GetTask();
}

} // namespace Host
