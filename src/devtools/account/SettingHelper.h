// The debug actions of the settings menu: the linking of an account, one step at a time.
#pragma once

#include "Game/Data/player/RemoteUserInfo.h"
#include "devtools/bridge/DebugMenuMono.h"

class SettingHelper : public Vosk::DebugMenuMono {
    Q_OBJECT

public:
    // Puts a helper beside the settings menu of every table from now on.
    static void Install();

    Buttons GetMethodEnumerator() override;

private:
    void LinkAccount_BackUp();
    Host::Task<> LinkAccount_SocialLogin();
    static void LinkAccount_SignOut();
    Host::Task<> LinkAccount_ReqLoginWithSocial();
    Host::Task<> LinkAccount_FetchUserInfo();

    std::optional<RemoteUserInfo> m_backUp;
    // From the games-service sign-in; empty until then.
    std::string m_authCode;
};
