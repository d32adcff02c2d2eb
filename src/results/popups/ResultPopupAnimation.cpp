/*
 * Passes the popup's arrival on to `action`, and triggers to an animator that may be absent;
 * ResetTrigger returns to Idle only from the named state.
 */
#include "results/popups/ResultPopupAnimation.h"

REGISTER_COMPONENT(ResultPopupAnimation);

void ResultPopupAnimation::OnPopupAnimationFinish() {
    if (action)
        action();
}

void ResultPopupAnimation::SetTrigger(std::string_view trigger) {
    if (m_animator)
        m_animator->SetTrigger(trigger);
}

void ResultPopupAnimation::ResetTrigger(std::string_view trigger) {
    if (m_animator && m_animator->Current() == trigger)
        m_animator->Play("Idle");
}
