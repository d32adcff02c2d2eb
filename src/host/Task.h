// Awaitable work on the main thread: coroutines that start at once, and one-shot sources that others complete.
//
// A coroutine belongs to the TaskScope among its parameters, else to the first TaskOwner among them (`this` counts
// first), else to the app. When a task is ended, whoever awaits it is ended too; see Settled for a way to live on.
#pragma once

#include "host/TaskScope.h"

#include <concepts>
#include <exception>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace Host {

enum class TaskStatus { Pending, Done, Failed, Ended };

template <class T = void>
class Task;

namespace Detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// What a task's producer and its waiters share.
struct Outcome {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr failure;
    bool failureSeen = false;
    std::vector<std::function<void()>> waiters;

    ~Outcome();
    void Settle(TaskStatus result);
    void OnSettled(std::function<void()> waiter);
    void Await(Routine& routine, std::coroutine_handle<> frame);
    void RethrowFailure();
};

template <class T>
struct OutcomeOf : Outcome {
    std::optional<Stored<T>> value;
};

template <class Parameter>
TaskScope* GivenScope(Parameter& parameter) {
    if constexpr (std::same_as<Parameter, TaskScope>)
        return &parameter;
    else
        return nullptr;
}

template <class Parameter>
TaskScope* OwnerScope(Parameter& parameter) {
    if constexpr (std::convertible_to<Parameter*, const TaskOwner*>)
        return &static_cast<const TaskOwner&>(parameter).Tasks();
    else if constexpr (std::is_pointer_v<Parameter> && std::convertible_to<Parameter, const TaskOwner*>)
        return parameter ? OwnerScope(*parameter) : nullptr;
    else
        return nullptr;
}

template <class... Parameters>
TaskScope& ScopeOf(Parameters&... parameters) {
    for (TaskScope* scope : std::initializer_list<TaskScope*>{GivenScope(parameters)..., OwnerScope(parameters)...})
        if (scope)
            return *scope;
    return TaskScope::OfApp();
}

template <class T>
class PromiseBase {
public:
    explicit PromiseBase(TaskScope& scope) : m_routine(std::make_shared<Routine>(scope)) {}

    // Waiters go on only now, when the coroutine's locals are gone.
    ~PromiseBase() {
        m_outcome->Settle(m_outcome->failure ? TaskStatus::Failed
                          : m_outcome->value ? TaskStatus::Done
                                             : TaskStatus::Ended);
    }

    Task<T> get_return_object() { return Task<T>(m_outcome); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { m_outcome->failure = std::current_exception(); }

    template <class U>
    auto await_transform(Task<U> task) {
        return typename Task<U>::Awaiter{std::move(task), *m_routine};
    }

protected:
    std::shared_ptr<OutcomeOf<T>> m_outcome = std::make_shared<OutcomeOf<T>>();

private:
    std::shared_ptr<Routine> m_routine;
};

template <class T>
struct Promise : PromiseBase<T> {
    template <class... Parameters>
    explicit Promise(Parameters&... parameters) : PromiseBase<T>(ScopeOf(parameters...)) {}
    void return_value(T value) { this->m_outcome->value.emplace(std::move(value)); }
};

template <>
struct Promise<void>;

} // namespace Detail

// A handle on a result to come. Dropping it leaves the work running; copies share the one result.
template <class T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(std::shared_ptr<Detail::OutcomeOf<T>> outcome) : m_outcome(std::move(outcome)) {}

    TaskStatus Status() const { return m_outcome->status; }
    bool IsPending() const { return Status() == TaskStatus::Pending; }
    bool IsDone() const { return Status() == TaskStatus::Done; }

    // The value of a task that is done; throws what a failed one threw.
    T Result() const {
        m_outcome->RethrowFailure();
        return static_cast<T>(m_outcome->value.value());
    }

    // Calls back when the task is no longer pending, for whatever reason; at once if that is so already.
    void OnSettled(std::function<void()> callback) const { m_outcome->OnSettled(std::move(callback)); }

    struct Awaiter {
        Task task;
        Detail::Routine& routine;

        bool await_ready() const {
            return !routine.IsEnded() && (task.IsDone() || task.Status() == TaskStatus::Failed);
        }
        // Not inlined: it may free the very frame that an inlined copy would keep its temporaries in.
        [[gnu::noinline]] void await_suspend(std::coroutine_handle<> frame) { task.m_outcome->Await(routine, frame); }
        T await_resume() const { return task.Result(); }
    };

private:
    std::shared_ptr<Detail::OutcomeOf<T>> m_outcome;
};

template <>
struct Detail::Promise<void> : PromiseBase<void> {
    template <class... Parameters>
    explicit Promise(Parameters&... parameters) : PromiseBase(ScopeOf(parameters...)) {}
    void return_void() { m_outcome->value.emplace(); }
};

// The producing end of a task. Only the first Complete, Fail or End counts, and waiters go on inside that call.
// Copies share one task, which is ended if the last copy goes while it is pending: nobody waits for ever.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_producer->outcome); }
    bool IsPending() const { return m_producer->outcome->status == TaskStatus::Pending; }

    // False when every handle on the task has been dropped, so that no result would be seen.
    bool IsWanted() const { return m_producer->outcome.use_count() > 1; }

    void Complete(Detail::Stored<T> value = {}) const {
        if (IsPending())
            m_producer->outcome->value.emplace(std::move(value));
        Settle(TaskStatus::Done);
    }

    void Fail(std::exception_ptr failure) const {
        if (IsPending())
            m_producer->outcome->failure = std::move(failure);
        Settle(TaskStatus::Failed);
    }

    template <std::derived_from<std::exception> Error>
    void Fail(Error error) const {
        Fail(std::make_exception_ptr(std::move(error)));
    }

    void End() const { Settle(TaskStatus::Ended); }

private:
    struct Producer {
        std::shared_ptr<Detail::OutcomeOf<T>> outcome = std::make_shared<Detail::OutcomeOf<T>>();
        ~Producer() { outcome->Settle(TaskStatus::Ended); }
    };

    // A waiter may replace this very source, so the outcome is held for the length of the call.
    void Settle(TaskStatus status) const { std::shared_ptr(m_producer->outcome)->Settle(status); }

    std::shared_ptr<Producer> m_producer = std::make_shared<Producer>();
};

// A task that is done already.
template <class T>
Task<T> Ready(T value) {
    const TaskSource<T> source;
    source.Complete(std::move(value));
    return source.GetTask();
}

Task<> Ready();

// Completes however the task turns out, so its waiter outlives it. A failure is still logged unless Result is read.
template <class T>
Task<TaskStatus> Settled(Task<T> task) {
    const TaskSource<TaskStatus> source;
    task.OnSettled([source, task] { source.Complete(task.Status()); });
    return source.GetTask();
}

template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks)
        co_await task;
}

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    (static_cast<void>(co_await tasks), ...);
}

} // namespace Host
