/*
 * Moves a tween into shared ownership and steps it from a frame callback until its stopped flag is
 * set. Each step turns the elapsed time into a pass and a progress within that pass, and Show
 * blends the value from it. Finishing, cancelling and a dead target all go through Stop, which
 * settles the outcome once.
 */
#include "framework/tween/Tween.h"

#include "host/Clock.h"
#include "host/PerApp.h"
#include "host/PlatformLog.h"
#include "host/scene/Component.h"

#include <cmath>

namespace {

using Running = std::vector<std::weak_ptr<Tween>>;

// A destroyed item lingers until the end of the frame, and its tweens must not call back meanwhile.
bool IsAlive(const QQuickItem* target) {
    for (const QQuickItem* item = target; item; item = item->parentItem())
        if (const auto* component = qobject_cast<const Host::Component*>(item))
            return !component->IsDestroyed();
    return target != nullptr;
}

} // namespace

IQVATween Tween::Start(Tween tween) {
    const auto started = std::make_shared<Tween>(std::move(tween));
    auto& running = Host::PerApp<Running>();
    std::erase_if(running, [](const auto& entry) { return entry.expired(); });
    running.push_back(started);
    // The callback owns the tween, while the running list holds it weakly, so the list keeps no
    // finished tween alive.
    Host::Clock::EveryFrame(nullptr, [started](float seconds) {
        started->Step(seconds);
        return !started->stopped;
    });
    return IQVATween(started);
}

void Tween::CancelIf(const std::function<bool(const Tween&)>& matches, bool callComplete) {
    // A copy, since tweens that the callbacks start are not among those cancelled.
    for (const auto& entry : Running(Host::PerApp<Running>()))
        if (const auto tween = entry.lock(); tween && matches(*tween))
            tween->Stop(callComplete);
}

void Tween::Step(float seconds) {
    if (stopped || !IsAlive(target))
        return Stop(false);
    elapsed += seconds;
    if (elapsed < delay)
        return;

    // With no delay, a time of 2 and 3 elapsed, played is 1.5: pass 1 at progress 0.5. A tween
    // without a time counts as fully played, which also avoids dividing by zero.
    const float played = time > 0 ? (elapsed - delay) / time : std::max(1.F, static_cast<float>(passes));
    const bool isOver = passes != QVATween::kEndless && played >= static_cast<float>(passes);
    // A late frame may overshoot, so the end is pinned to the last pass at progress 1. With two
    // passes and turnsBack that shows 0, the start value.
    const int pass = isOver ? passes - 1 : static_cast<int>(played);
    const float progress = isOver ? 1 : played - static_cast<float>(pass);
    Host::Guarded([&] { Show(turnsBack && pass % 2 == 1 ? 1 - progress : progress); });
    if (isOver)
        Stop(true);
}

void Tween::Show(float progress) {
    // The start is read at the first showing, so after the delay, and then kept for later passes.
    if (!from)
        from = read();
    const float share = ease ? ease(progress) : progress;
    const Value value = *from * (1 - share) + to * share;
    if (write)
        write(value);
    if (onUpdate)
        onUpdate(value);
}

void Tween::Stop(bool completed) {
    // The flag is set before the callbacks run, so a callback that cancels this tween again
    // returns here.
    if (std::exchange(stopped, true))
        return;
    if (!completed || !IsAlive(target))
        return finished.End();
    if (onComplete)
        Host::Guarded(onComplete);
    finished.Complete();
}
