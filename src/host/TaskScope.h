// The owner of a group of running tasks: a component, a scene, one game.
#pragma once

#include <coroutine>
#include <list>
#include <memory>

namespace Host {

class TaskScope;

namespace Detail {

// One running coroutine, as its scope and the tasks it waits for see it.
class Routine : public std::enable_shared_from_this<Routine> {
public:
    explicit Routine(TaskScope& scope);
    ~Routine();

    bool IsEnded() const { return m_ended; }
    void Suspend(std::coroutine_handle<> frame) { m_suspended = frame; }
    void Resume();

    // Frees the coroutine now if it is waiting, and otherwise at its next wait.
    void End();

private:
    friend TaskScope;

    TaskScope* m_scope;
    std::list<Routine*>::iterator m_place;
    std::coroutine_handle<> m_suspended;
    bool m_ended;
};

} // namespace Detail

class TaskScope {
public:
    TaskScope();
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    // Ends every task at its current wait, quietly. The scope takes new tasks afterwards.
    void End();

    // As End, and for good: a task started later gets no further than its first wait.
    void Close();

    // The scope of tasks that have no other owner.
    static TaskScope& OfApp();

    // The first step of shutting down, taken while everything that a task's locals refer to still exists.
    static void CloseAll();

private:
    friend Detail::Routine;

    std::list<Detail::Routine*> m_routines;
    std::list<TaskScope*>::iterator m_place;
    bool m_closed = false;
};

// Base of a class whose member coroutines end with the object.
class TaskOwner {
public:
    TaskScope& Tasks() const { return m_tasks; }

private:
    mutable TaskScope m_tasks;
};

} // namespace Host
