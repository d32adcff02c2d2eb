/*
 * Holds the shared result of a task and moves its waiters on once it settles. The first Settle
 * decides the status, and callbacks stored by Await then resume or end their own coroutine.
 */
#include "host/Task.h"

#include "host/PlatformLog.h"

namespace Host {
namespace Detail {

Outcome::~Outcome() {
    if (failure && !failureSeen)
        PlatformLog::WriteException(failure);
}

void Outcome::Settle(TaskStatus result) {
    if (status != TaskStatus::Pending)
        return;
    status = result;
    // Settled's callback holds the very task it waits on; taking the list out breaks that cycle.
    for (const auto& waiter : std::exchange(waiters, {}))
        Guarded(waiter);
}

void Outcome::OnSettled(std::function<void()> waiter) {
    if (status == TaskStatus::Pending)
        waiters.push_back(std::move(waiter));
    else
        waiter();
}

void Outcome::Await(Routine& routine, std::coroutine_handle<> frame) {
    // Stored first, since End destroys only a frame that is recorded here.
    routine.Suspend(frame);
    if (routine.IsEnded() || status == TaskStatus::Ended)
        return routine.End();
    waiters.emplace_back([this, weak = routine.weak_from_this()] {
        if (const auto waiter = weak.lock())
            status == TaskStatus::Ended ? waiter->End() : waiter->Resume();
    });
}

void Outcome::RethrowFailure() {
    if (!failure)
        return;
    failureSeen = true;
    std::rethrow_exception(failure);
}

} // namespace Detail

Task<> Ready() {
    co_return;
}

} // namespace Host
