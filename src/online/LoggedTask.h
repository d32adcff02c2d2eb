// Puts a task's failure in the log on its way to the caller.
#pragma once

#include "framework/log/Debug.h"
#include "host/Task.h"
#include "platform/CloudError.h"

template <class T>
Host::Task<T> Logged(Host::Task<T> task) {
    try {
        co_return co_await task;
    } catch (const Platform::CallCancelled&) {
        throw;
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
        throw;
    }
}

// Whether the task ran to its end. A failure is logged and goes no further.
template <class T>
Host::Task<bool> Succeeds(Host::Task<T> task) {
    try {
        co_await task;
        co_return true;
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
    co_return false;
}
