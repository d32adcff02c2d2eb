// How those who wait for the result layer learn that it was cleared.
#pragma once

#include "Game/InGame/InGameLayer.h"
#include "framework/log/Debug.h"

// A failure that nobody reads would be logged as an error, and a clear is none. So a task that nobody waits for just
// ends, and the failure is read here in case its waiter is ended first, as when the app quits.
template <class T>
void FailAsCleared(const Host::TaskSource<T>& source) {
    if (!source.IsPending() || !source.IsWanted())
        return source.End();
    const Host::Task<T> task = source.GetTask();
    source.Fail(InGameLayerClearException());
    try {
        task.Result();
    } catch (const InGameLayerClearException&) {
        return;
    }
}

// Turns out as the sequence does. When a clear ends or fails the sequence, that is logged under its name and the
// waiter, if there still is one, gets InGameLayerClearException.
template <class T>
Host::Task<T> ReportingClear(std::string name, Host::Task<T> sequence) {
    const Host::TaskSource<T> source;
    Host::Task<T> reported = source.GetTask();
    sequence.OnSettled([name, source, sequence] {
        try {
            if (sequence.Status() == Host::TaskStatus::Ended)
                throw InGameLayerClearException();
            if constexpr (std::is_void_v<T>) {
                sequence.Result();
                source.Complete();
            } else {
                source.Complete(sequence.Result());
            }
        } catch (const InGameLayerClearException&) {
            Debug::LogDebug("{0} clear", name);
            FailAsCleared(source);
        } catch (...) {
            source.Fail(std::current_exception());
        }
    });
    return reported;
}
