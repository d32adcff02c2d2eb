/*
 * Shows up to two lines of text and closes the notice after a countdown that OnStart begins.
 * SetAutoCloseTimer can replace the countdown, and OBB_OnClose ends it and closes at once.
 */
#include "framework/popup/global/CenterNotifyPopup.h"

#include "framework/log/Debug.h"
#include "host/Clock.h"

REGISTER_COMPONENT(CenterNotifyPopup);

void CenterNotifyPopup::SetPopup(OnPopupButtonClick receiver, const Params& lines) {
    Popup::SetPopup(std::move(receiver), lines);
    const std::array labels{m_text_1, m_text_2};
    // Lines beyond the second are dropped; with one line the second label is left alone.
    for (std::size_t i = 0; i < std::min(lines.size(), labels.size()); ++i) {
        labels[i]->setVisible(true);
        labels[i].SetText(lines[i]);
    }
}

void CenterNotifyPopup::SetAutoCloseTimer(float seconds) {
    if (seconds < SHOW_TIME)
        Debug::LogWarn("time is less than min value, changed foreced to min value");
    // Ends the countdown under way, so that the earlier one cannot close the notice before the new
    // time is up.
    Tasks().End();
    CloseAfter(std::max(seconds, SHOW_TIME));
}

void CenterNotifyPopup::OBB_OnClose() {
    Tasks().End();
    ClosePopup();
}

void CenterNotifyPopup::OnStart() {
    SetAutoCloseTimer(SHOW_TIME);
    Popup::OnStart();
}

Host::Task<> CenterNotifyPopup::CloseAfter(float seconds) {
    co_await Host::Delay(seconds);
    OBB_OnClose();
}
