// The toasts themselves. Their heights count upward from the top of their parent, so those on screen are negative.
#pragma once

#include "framework/toast/Toast.h"
#include "host/ui/Button.h"

class ToastPopup : public Host::Component {
    Q_OBJECT
    LABEL(desc)

public:
    static constexpr float SHOW_TIME = 2;
    // Of one slot.
    static constexpr float HEIGHT = 141;
    static constexpr float FIRST_POSY = 35;

    void SetPopup(ToastManager* manager, const std::string& desc);
    // Slides into a slot; 0 is the top one. A toast that is pushed further down leaves soon after.
    void Open(int slot);
    void Reorder(int slot);
    void Close();

private:
    void CloseAfter(float seconds);
    Host::Task<> WaitAndClose(float seconds);

    ToastManager* m_manager = nullptr;
};

class UpdateToastPopup : public Host::Component {
    Q_OBJECT
    BINDING(Host::Button*, updateButton)

public:
    void Open(Toast::Installer install);

private:
    Host::Task<> OnClickUpdateAsync();

    Toast::Installer m_install;
};
