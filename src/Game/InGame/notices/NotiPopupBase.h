// The base of the notices and questions that lie on the table itself, outside the stack of dialogs.
#pragma once

#include "framework/popup/BackKeyController.h"
#include "host/ui/Button.h"

// Held down to look at the table through a notice.
class NotiPopupWatchButton : public Host::Button {
    Q_OBJECT
    // The words and the eye on the button, which fade out with the notice: a ghost of them would lie over a card.
    SETTING(QQuickItem*, caption, nullptr)

public:
    // Never fades out entirely, so that the player still sees what they are holding.
    void SetAlpah(float alpha);
};

class NotiPopupBase : public Host::Component, public IBackKeyNotiPopup {
    Q_OBJECT
    // All that fades when the player looks through the notice; the watch button lies outside it.
    BINDING(QQuickItem*, canvasGroup)
    SETTING(bool, autoClose, false)
    SETTING(float, autoCloseSecond, 1.5F)

public:
    virtual void Open(BackKeyType type);
    void Close() override;
    // Opens the notice, deaf to the back key. True when it has closed; false when a later call has taken it over.
    virtual Host::Task<bool> OpenAsync();

    Q_INVOKABLE void ShowBackground(bool show);

protected:
    void OnCreate() override;
    void OnDestroy() override { m_closeTimer.End(); }

private:
    Host::Task<> CloseLater(Host::TaskScope& timer);
    void SetAlpha(float alpha);

    Host::TaskSource<bool> m_tcs;
    Host::TaskScope m_closeTimer;
    NotiPopupWatchButton* m_notiPopupWatchButton = nullptr;
};
