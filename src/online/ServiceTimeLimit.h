// How long the player may be kept waiting on one call of a service before it counts as failed.
#pragma once

#include "framework/log/Debug.h"
#include "host/Clock.h"
#include "online/RecordResult.h"
#include "online/VoskFirebaseException.h"

#include <functional>
#include <type_traits>

// Every call that the player waits on ends within this, all told. The parts of a call that have limits of their own,
// as a read of the cloud, take less; the 3 s of latency that a slow network may add to each are well within it.
inline constexpr double kServiceTimeLimitSeconds = 15;

// What a call that had no answer in time counts as: the failure of the service, in the form in which that call
// reports one.
template <class T>
T FailedInService() {
    if constexpr (std::is_same_v<T, FirebaseError>)
        return FirebaseError::ServiceError;
    else if constexpr (std::is_same_v<T, RecordResult>)
        return RecordResult{.error = FirebaseError::ServiceError};
    else
        throw VoskFirebaseException(FirebaseError::ServiceError);
}

// How long a call has, and the time that does not count, as while the device's own account picker or the store's
// screen waits for the player, who may take as long as they like.
struct TimeLimit {
    double seconds = kServiceTimeLimitSeconds;
    std::function<bool()> isOnHold{};
};

// The call's answer, or what `late` gives (or throws) where none has come within the limit. An answer that comes later
// is dropped, while the call runs on to its end.
template <class T>
Host::Task<T> WithinTimeLimit(Host::Task<T> call, std::type_identity_t<std::function<T()>> late = &FailedInService<T>,
                              TimeLimit limit = {}) {
    if (!co_await Host::SettlesWithin(call, limit.seconds, std::move(limit.isOnHold))) {
        Debug::LogWarn("A service call had no answer within {} s, and counts as failed", limit.seconds);
        co_return late();
    }
    co_return co_await call;
}
