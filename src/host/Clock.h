// The one clock behind frames, timers, tweens, QML animations and the date. Tests step a virtual one.
#pragma once

#include "host/Task.h"

#include <QDateTime>

#include <chrono>
#include <functional>

class QObject;

namespace Host {
namespace Clock {

// Seconds since the app started.
double Time();

// The local date and time.
QDateTime Now();

// The same date for the log's time stamps, on any thread, and the system's while no clock runs.
std::chrono::system_clock::time_point LogTime();

// Calls back once, unless the owner (if there is one) is gone by then. Equal times keep their order.
void After(double seconds, const QObject* owner, std::function<void()> callback);
// The same, without an owner, counting only the time while `isOnHold` says no. It is asked a few times a second.
void AfterCountedTime(double seconds, std::function<bool()> isOnHold, std::function<void()> callback);

// Calls back with the seconds since the last frame, from the next frame on, until the callback returns false or its
// owner is gone. Frames run only while somebody asks for them.
void EveryFrame(const QObject* owner, std::function<bool(float)> callback);

// Calls back at the start of the next frame, before any EveryFrame callback.
void OnNextFrame(const QObject* owner, std::function<void()> callback);

// The virtual clock stands still between calls of Step.
inline constexpr std::chrono::milliseconds kVirtualFrame{16};
void UseVirtual(const QDateTime& now);
void Step(std::chrono::milliseconds frame = kVirtualFrame);

// Moves the date without running any frame, as when the device has slept.
void SetNow(const QDateTime& now);

} // namespace Clock

Task<> Delay(double seconds);
Task<> NextFrame();

// Tests the condition now and then once a frame, for as long as somebody holds the task.
Task<> WaitUntil(std::function<bool()> condition);

// True when the task settles within the time; then await it for its result. It keeps running after a time-out. The
// time that `isOnHold` tells of, if it is given, does not count.
template <class T>
Task<bool> SettlesWithin(Task<T> task, double seconds, std::function<bool()> isOnHold = {}) {
    const TaskSource<bool> source;
    task.OnSettled([source] { source.Complete(true); });
    Clock::AfterCountedTime(seconds, std::move(isOnHold), [source] { source.Complete(false); });
    return source.GetTask();
}

} // namespace Host
