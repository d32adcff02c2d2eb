/*
 * Plays one named state at a time and lets callers wait for its end. Play, SetTrigger, OnEnable
 * and a finished state's successor all go through Enter, which first calls Leave to stop what was
 * playing. A waiter gets true when its state runs to its end, and false when another state or
 * OnDisable cuts it short.
 */
#include "host/ui/Animator.h"

#include "host/PlatformLog.h"
#include "host/Text.h"

#include <algorithm>

namespace Host {

REGISTER_COMPONENT(Animator);
REGISTER_COMPONENT(AnimatorState);

Task<bool> Animator::Play(std::string_view state) {
    return Enter(Named(ToQString(state)));
}

// A state's trigger comes before its name: the name is tried only when no state has this trigger.
Task<bool> Animator::SetTrigger(std::string_view trigger) {
    const QString name = ToQString(trigger);
    const auto found = std::ranges::find(m_clips, name, &AnimatorState::m_trigger);
    return Enter(found != m_clips.end() ? *found : Named(name));
}

void Animator::OnEvent(std::string_view name, const QObject* owner, std::function<void()> handler) {
    connect(this, &Animator::eventRaised, owner, [wanted = ToQString(name), handler](const QString& raised) {
        if (raised == wanted)
            Guarded(handler);
    });
}

void Animator::raise(const QString& name) {
    Q_EMIT eventRaised(name);
}

void Animator::OnCreate() {
    m_current = m_initial;
}

void Animator::OnEnable() {
    if (!m_playing && !(*m_current).isEmpty())
        Enter(Named(m_current));
}

void Animator::OnDisable() {
    const TaskSource<bool> left = Leave();
    m_current = m_initial;
    // The waiter of a destroyed animator may be going with it, and must not be woken.
    IsDestroyed() ? left.End() : left.Complete(false);
}

// Waiters are told last, since they may well play something else.
Task<bool> Animator::Enter(AnimatorState* state) {
    if (!state)
        return Ready(false);
    // Leave also puts a fresh source in m_played, so the task taken next belongs to the new state
    // and not to the one just left.
    const TaskSource<bool> left = Leave();
    Task<bool> played = isVisible() ? m_played.GetTask() : Ready(false);
    // Noted even while hidden: the caller gets false at once, but OnEnable later starts the state
    // named here.
    m_current = state->m_name;
    if (isVisible()) {
        m_playing = state;
        Q_EMIT stateEntered(state->m_name);
        if (state->m_animation) {
            connect(state->m_animation, SIGNAL(finished()), this, SLOT(Finish()));
            QMetaObject::invokeMethod(state->m_animation, "restart");
        } else {
            // A state without an animation ends as soon as it is entered, and moves straight on to
            // its next one.
            Finish();
        }
    }
    left.Complete(false);
    return played;
}

TaskSource<bool> Animator::Leave() {
    if (const AnimatorState* state = std::exchange(m_playing, nullptr)) {
        if (state->m_animation) {
            // Enter connects anew each time, so without this a state played twice would call
            // Finish twice at its end.
            state->m_animation->disconnect(this);
            QMetaObject::invokeMethod(state->m_animation, "stop");
        }
        Q_EMIT stateExited(state->m_name);
    }
    return std::exchange(m_played, {});
}

void Animator::Finish() {
    if (!m_playing)
        return;
    // Read before Leave, which clears m_playing.
    const QString next = m_playing->m_next;
    const TaskSource<bool> finished = Leave();
    if (!next.isEmpty())
        Enter(Named(next));
    finished.Complete(true);
}

AnimatorState* Animator::Named(const QString& name) const {
    const auto found = std::ranges::find(m_clips, name, &AnimatorState::m_name);
    if (found != m_clips.end())
        return *found;
    PlatformLog::WriteError(LogType::Error, "the animator has no state or trigger " + name.toStdString());
    return nullptr;
}

} // namespace Host
