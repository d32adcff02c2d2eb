// The settings menu's account row: who is signed in, and for a guest the way to link an account.
#pragma once

#include "host/scene/Component.h"
#include "online/account/IAccountSetting.h"

class SettingAccountInfo : public Host::Component, public IAccountSetting {
    Q_OBJECT
    BINDING(QQuickItem*, accountLinkOn)
    BINDING(QQuickItem*, accountLinkOff)
    LABEL(buttonAccountLinkText)
    LABEL(labelUserIDTitle)
    LABEL(labelUserID)

public:
    static constexpr std::string_view NON_AUTH_ID_TITLE_TEXT = "게스트ID:";
    static constexpr std::string_view AUTH_ID_TITLE_TEXT = "계정ID:";
    static constexpr std::string_view NON_AUTH_ACCOUNT_LINK_BUTTON_TEXT = "계정 연동";
    static constexpr std::string_view AUTH_ACCOUNT_LINK_BUTTON_TEXT = "연동 완료";

    void Load() override;

private:
    void OnEnable() override { Load(); }
};
