/*
 * Runs the life of one notice: its visibility, back key, auto-close timer and waiter. OpenAsync
 * adds a waiter to Open, and Close completes it, whether an answer, the timer or the layer calls
 * it. ShowBackground only fades the notice, which stays open with its waiter.
 */
#include "Game/InGame/notices/NotiPopupBase.h"

#include "framework/tween/QVATween.h"
#include "host/Clock.h"

REGISTER_COMPONENT(NotiPopupWatchButton);
REGISTER_COMPONENT(NotiPopupBase);

namespace {

constexpr float kFullFadeSeconds = 0.15F;
constexpr float kLeastButtonAlpha = 0.2F;

} // namespace

void NotiPopupWatchButton::SetAlpah(float alpha) {
    // The floor also keeps the division below from dividing by zero. Opacities multiply down the
    // item tree, so at alpha 0.1 the button has 0.2 and its caption 0.5, which shows as 0.1.
    setOpacity(std::max(kLeastButtonAlpha, alpha));
    if (m_caption)
        m_caption->setOpacity(alpha / opacity());
}

void NotiPopupBase::OnCreate() {
    m_notiPopupWatchButton = Host::Find<NotiPopupWatchButton>(this);
    setVisible(false);
}

void NotiPopupBase::Open(BackKeyType type) {
    BackKeyController::Instance().UnRegistBackKey(this);
    BackKeyController::Instance().RegistBackKey(BackKeyPrefabType::NotiPopup, type, this);
    // A notice opened again gets its full time, not the rest of the earlier timer.
    m_closeTimer.End();
    setVisible(true);
    if (m_autoClose)
        CloseLater(m_closeTimer);
}

// The waiter goes on last, since it may open this very notice again.
void NotiPopupBase::Close() {
    m_closeTimer.End();
    setVisible(false);
    BackKeyController::Instance().UnRegistBackKey(this);
    m_tcs.Complete(true);
}

Host::Task<bool> NotiPopupBase::OpenAsync() {
    Open(BackKeyType::Wait);
    const Host::TaskSource<bool> closed;
    // The new source is in place before the old waiter hears false, as that waiter may go on at
    // once.
    std::exchange(m_tcs, closed).Complete(false);
    return closed.GetTask();
}

void NotiPopupBase::ShowBackground(bool show) {
    const auto from = static_cast<float>(m_canvasGroup->opacity());
    const float to = show ? 0 : 1;
    QVATween::cancel(this);
    // The time shrinks with the way left to go: from 0.4 to 1 takes 0.6 * 0.15 = 0.09 seconds.
    QVATween::value(this, from, to, std::abs(from - to) * kFullFadeSeconds)
        .SetOnUpdate([this](float alpha) { SetAlpha(alpha); })
        .SetOnComplete([this, to] { SetAlpha(to); });
}

Host::Task<> NotiPopupBase::CloseLater(Host::TaskScope&) {
    co_await Host::Delay(m_autoCloseSecond);
    Close();
}

void NotiPopupBase::SetAlpha(float alpha) {
    m_canvasGroup->setOpacity(alpha);
    if (m_notiPopupWatchButton)
        m_notiPopupWatchButton->SetAlpah(alpha);
}
