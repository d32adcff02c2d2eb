/*
 * Moves toasts by tweening a height and writing its negative to y. An ordinary toast starts its
 * closing timer in SetPopup, slides in through Open and leaves through its manager, which destroys
 * it. The update toast has no timer and goes once its installer has finished.
 */
#include "framework/toast/ToastPopup.h"

#include "framework/sound/GlobalSoundList.h"
#include "framework/toast/ToastManager.h"
#include "framework/tween/QVATween.h"
#include "host/Clock.h"

namespace {

constexpr float kSlideSeconds = 0.25F;
constexpr float kPushedDownSeconds = 0.35F;
constexpr float kUpdateSlideSeconds = 0.5F;
constexpr float kUpdateFrom = 136;
constexpr float kUpdateTo = 20;

// Slot 0 lies at -35 and slot 1 at -35 - 141 = -176, which Place turns into a y of 176.
float SlotHeight(int slot) {
    return -ToastPopup::FIRST_POSY - static_cast<float>(slot) * ToastPopup::HEIGHT;
}

void Place(QQuickItem* toast, float height) {
    QVATween::cancel(toast);
    toast->setY(-height);
}

IQVATween Slide(QQuickItem* toast, float from, float to, float seconds) {
    // Sets the start height at once, because the tween does not step until the next frame.
    Place(toast, from);
    return QVATween::value(toast, from, to, seconds)
        .SetEase(QVATween::EaseType::easeOutBack)
        .SetOnUpdate([toast](float height) { toast->setY(-height); });
}

} // namespace

REGISTER_COMPONENT(ToastPopup);
REGISTER_COMPONENT(UpdateToastPopup);

void ToastPopup::SetPopup(ToastManager* manager, const std::string& desc) {
    m_manager = manager;
    m_desc.SetText(desc);
    CloseAfter(kSlideSeconds + SHOW_TIME);
}

void ToastPopup::Open(int slot) {
    // Slot 0 slides from 141, above the edge, to -35; slot 1 slides from 0 to -176.
    Slide(this, HEIGHT * static_cast<float>(1 - slot), SlotHeight(slot), kSlideSeconds).SetOnComplete([this, slot] {
        // A new game completes every tween wherever it stands.
        Reorder(slot);
        // Only the toast in the top slot reports, so one opening gives the manager one
        // MoveComplete.
        if (slot == 0)
            m_manager->MoveComplete();
    });
    if (slot > 0)
        CloseAfter(kPushedDownSeconds);
}

void ToastPopup::Reorder(int slot) {
    Place(this, SlotHeight(slot));
}

void ToastPopup::Close() {
    m_manager->Close(this);
}

void ToastPopup::CloseAfter(float seconds) {
    // Ends the earlier wait, so being pushed down replaces the remaining time and does not close
    // the toast twice.
    Tasks().End();
    WaitAndClose(seconds);
}

Host::Task<> ToastPopup::WaitAndClose(float seconds) {
    co_await Host::Delay(seconds);
    Close();
}

void UpdateToastPopup::Open(Toast::Installer install) {
    m_install = std::move(install);
    m_updateButton->OnClick(this, [this] { OnClickUpdateAsync(); });
    Slide(this, kUpdateFrom, kUpdateTo, kUpdateSlideSeconds).SetOnComplete([this] { Place(this, kUpdateTo); });
}

Host::Task<> UpdateToastPopup::OnClickUpdateAsync() {
    GlobalSoundList::PlayButtonSound();
    m_updateButton->SetInteractable(false);
    // Runs also when the installer throws; the toast then stays and its button can be pressed
    // again.
    const auto allowRetry = qScopeGuard([this] { m_updateButton->SetInteractable(true); });
    co_await m_install();
    Host::Destroy(this);
}
