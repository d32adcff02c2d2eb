// The developer's panel on the boot screen: e-mail accounts, who is signed in, and the way to the table, which a
// non-release boot does not take by itself.
#pragma once

#include "host/ui/Button.h"
#include "online/FirebaseManager.h"

class IntroDebug : public Host::Component {
    Q_OBJECT
    BINDING(Host::Button*, signInWithEmailPassword)
    BINDING(Host::Button*, loginWithEmailPassword)
    BINDING(Host::Button*, inGameButton)
    LABEL(emailInput)
    LABEL(passInput)
    LABEL(userInfoText)

public:
    // Creates the account.
    void SignInWithEmailAndPassword();
    void LoginWithEmailAndPassword();
    static void GotoIngame();
    static void ShowTanList(bool show);
    void SetLoginStatus(bool isLogin);

private:
    using EmailRequest = FirebaseManager::UserTask (FirebaseManager::*)(std::string email, std::string password);

    void OnCreate() override;

    Host::Task<> UseEmail(EmailRequest request, std::string name);
    Host::Task<bool> FetchRecord();

    // What the template shows while nobody is signed in.
    std::string m_signedOutText;
};
