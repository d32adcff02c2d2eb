/*
 * Tracks running coroutines by scope, and ends them singly, by scope or all at once. A Routine
 * joins its scope's list when made and leaves it when destroyed, and scopes do the same in an
 * app-wide list. Ending marks a routine and destroys its suspended frame; one that is running is
 * freed at its next wait.
 */
#include "host/TaskScope.h"

#include "host/PerApp.h"

#include <utility>
#include <vector>

namespace Host {
namespace {

using Routines = std::vector<std::weak_ptr<Detail::Routine>>;

std::list<TaskScope*>& AllScopes() {
    static std::list<TaskScope*> scopes;
    return scopes;
}

// Ending one routine may end others, so they are held weakly.
void EndEach(const Routines& routines) {
    for (const auto& weak : routines)
        if (const auto routine = weak.lock())
            routine->End();
}

} // namespace

namespace Detail {

// In a closed scope a routine starts out ended, so its first wait frees it.
Routine::Routine(TaskScope& scope)
    : m_scope(&scope), m_place(scope.m_routines.insert(scope.m_routines.end(), this)), m_ended(scope.m_closed) {}

Routine::~Routine() {
    if (m_scope)
        m_scope->m_routines.erase(m_place);
}

// The handle is cleared before the frame runs, because the coroutine may suspend again and store a
// new one.
void Routine::Resume() {
    if (m_ended)
        End();
    else if (const auto frame = std::exchange(m_suspended, {}))
        frame.resume();
}

void Routine::End() {
    m_ended = true;
    if (const auto frame = std::exchange(m_suspended, {}))
        frame.destroy();
}

} // namespace Detail

TaskScope::TaskScope() : m_place(AllScopes().insert(AllScopes().end(), this)) {}

TaskScope::~TaskScope() {
    Close();
    // A coroutine that is running now outlives the scope; with no scope set, its destructor leaves
    // the vanished list alone.
    for (Detail::Routine* stillRunning : m_routines)
        stillRunning->m_scope = nullptr;
    AllScopes().erase(m_place);
}

// All are marked before any is freed, so that none wakes up because its sibling ended.
void TaskScope::End() {
    Routines routines;
    for (Detail::Routine* routine : m_routines) {
        routine->m_ended = true;
        routines.push_back(routine->weak_from_this());
    }
    EndEach(routines);
}

void TaskScope::Close() {
    m_closed = true;
    End();
}

TaskScope& TaskScope::OfApp() {
    return PerApp<TaskScope>();
}

void TaskScope::CloseAll() {
    Routines routines;
    for (TaskScope* scope : AllScopes()) {
        scope->m_closed = true;
        for (Detail::Routine* routine : scope->m_routines) {
            routine->m_ended = true;
            routines.push_back(routine->weak_from_this());
        }
    }
    // Freeing a frame can remove routines and scopes from the lists, so this walks only the weak
    // copies.
    EndEach(routines);
}

} // namespace Host
