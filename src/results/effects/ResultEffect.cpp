/*
 * Turns each animator trigger into a task that completes when the triggered state settles.
 */
#include "results/effects/ResultEffect.h"

#include "results/LayerClear.h"

REGISTER_COMPONENT(ResultEffect);

Host::Task<bool> ResultEffect::Run() {
    return Play(RUN_TRIGGER, m_runTask);
}

Host::Task<bool> ResultEffect::Hide() {
    return Play(HIDE_TRIGGER, m_hideTask);
}

void ResultEffect::Clear() {
    FailAsCleared(m_runTask);
    if (m_animator->Current() != HIDE_TRIGGER)
        Hide();
}

void ResultEffect::OnDestroy() {
    m_runTask.End();
    m_hideTask.End();
}

Host::Task<bool> ResultEffect::Play(std::string_view trigger, Host::TaskSource<bool>& source) {
    // A fresh source for each play. The callback keeps its own copy, so a late settling cannot
    // complete a newer play's task.
    source = {};
    Host::Task<bool> played = source.GetTask();
    m_animator->SetTrigger(trigger).OnSettled([source] { source.Complete(true); });
    return played;
}
