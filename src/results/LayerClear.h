// How those who wait for the result layer learn that it was cleared.
#pragma once

#include "Game/InGame/InGameLayer.h"
#include "framework/log/Debug.h"

// A failure that nobody waits for would be logged as an error, so such a task just ends.
template <class T>
void FailAsCleared(const Host::TaskSource<T>& source) {
    if (source.IsWanted())
        source.Fail(InGameLayerClearException());
    else
        source.End();
}

// Turns out as the sequence does. When a clear ends the sequence, that is logged under its name and the waiter gets
// InGameLayerClearException.
template <class T>
Host::Task<T> ReportingClear(std::string name, Host::Task<T> sequence) {
    const Host::TaskSource<T> source;
    const Host::Task<T> reported = source.GetTask();
    sequence.OnSettled([name, source, sequence] {
        if (sequence.Status() == Host::TaskStatus::Ended) {
            Debug::LogDebug("{0} clear", name);
            return FailAsCleared(source);
        }
        try {
            if constexpr (std::is_void_v<T>) {
                sequence.Result();
                source.Complete();
            } else {
                source.Complete(sequence.Result());
            }
        } catch (...) {
            source.Fail(std::current_exception());
        }
    });
    return reported;
}
