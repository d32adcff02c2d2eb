// Plays one named QML animation at a time, chosen by name or by trigger:
//
//     Animator {
//         initial: "Idle"
//         AnimatorState { name: "Idle" }
//         AnimatorState { name: "Pop"; trigger: "run"; next: "Idle"; NumberAnimation { ... } }
//     }
//
// It rests while it is hidden, so a looping state costs nothing then.
#pragma once

#include "host/scene/Component.h"

#include <string_view>

namespace Host {

class AnimatorState : public QObject {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "animation")

public:
    BINDING(QString, name)
    SETTING(QString, trigger, {}) // The state's name, when empty.
    SETTING(QString, next, {})    // Entered when the animation has played to its end.
    SETTING(QObject*, animation, nullptr)
};

class Animator : public Component {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "clips")
    BINDING_LIST(Host::AnimatorState, clips)
    SETTING(QString, initial, {})
    SHOWN(QString, current)

public:
    // Both start the state from its beginning. The task gives true when it has played to its end, and false when it
    // was left early or the animator is hidden or has no such state.
    Task<bool> Play(std::string_view state);
    Task<bool> SetTrigger(std::string_view trigger);

    std::string Current() const { return (*m_current).toStdString(); }

    // Calls back whenever an animation runs `ScriptAction { script: animator.raise("name") }`.
    void OnEvent(std::string_view name, const QObject* owner, std::function<void()> handler);
    Q_INVOKABLE void raise(const QString& name);

Q_SIGNALS:
    void stateEntered(const QString& state);
    void stateExited(const QString& state);
    void eventRaised(const QString& name);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Task<bool> Enter(AnimatorState* state);
    TaskSource<bool> Leave();
    AnimatorState* Named(const QString& name) const;
    Q_SLOT void Finish();

    AnimatorState* m_playing = nullptr;
    TaskSource<bool> m_played;
};

} // namespace Host
