/*
 * Drives the developer's panel from two sides: the scene's login signal and the panel's own e-mail
 * buttons. Both end in SetLoginStatus, which sets the buttons and the account text together. The
 * e-mail buttons share UseEmail, which waits for the account request, then for the player's
 * record, and only then reports a login.
 */
#include "devtools/boot/IntroDebug.h"

#include "Game/Data/GameData.h"
#include "Game/Intro/IntroScene.h"
#include "engine/Enum.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/util/FlagText.h"
#include "online/VoskFirebaseException.h"

REGISTER_COMPONENT(IntroDebug);

namespace {

// The e-mail line is left out for an account that has no address.
std::string Describe(const FirebaseUser& user, const RemoteUserInfo& record) {
    return fmt::format("{}UserId: {}\nlevel: {} Money: {} OtherMoney: {}\n",
                       user.Email.empty() ? "" : "Email: " + user.Email + '\n', user.UserId, record.Level(),
                       record.Money(), record.OtherMoney());
}

} // namespace

void IntroDebug::OnCreate() {
    m_signInWithEmailPassword->OnClick(this, [this] { SignInWithEmailAndPassword(); });
    m_loginWithEmailPassword->OnClick(this, [this] { LoginWithEmailAndPassword(); });
    m_inGameButton->OnClick(this, GotoIngame);
    // Has to be read before the first SetLoginStatus, which overwrites the label.
    m_signedOutText = m_userInfoText.Text();
    connect(IntroScene::Instance(), &IntroScene::loginStatusChanged, this, &IntroDebug::SetLoginStatus);
}

void IntroDebug::SignInWithEmailAndPassword() {
    UseEmail(&FirebaseManager::ReqSignInWithEmailAndPassword, "email signIn");
}

void IntroDebug::LoginWithEmailAndPassword() {
    UseEmail(&FirebaseManager::ReqLoginWithEmailAndPassword, "mail login");
}

void IntroDebug::GotoIngame() {
    Debug::LogDebug("GotoIngame");
    IntroScene::GotoIngame();
}

void IntroDebug::ShowTanList(bool show) {
    Debug::LogVerb("ShowTanList {0}", FlagText(show));
}

// Outside a release each call shows the panel again, even if the debug menu has hidden it. The
// text follows the signed-in user and not isLogin, so after a failed record fetch the account is
// shown while the e-mail buttons stay usable.
void IntroDebug::SetLoginStatus(bool isLogin) {
    setVisible(!ZPH_Environment::isRelease());
    if (ZPH_Environment::isRelease())
        return;
    m_signInWithEmailPassword->SetInteractable(!isLogin);
    m_loginWithEmailPassword->SetInteractable(!isLogin);
    m_inGameButton->SetInteractable(isLogin);
    // After a sign-out the panel no longer shows the account that has gone.
    const std::optional<FirebaseUser>& user = FirebaseManager::Instance()->user;
    m_userInfoText.SetText(user ? Describe(*user, GameData::UserInfo()) : m_signedOutText);
}

// The name is taken by value because the coroutine still needs it after the caller's temporary has
// gone.
Host::Task<> IntroDebug::UseEmail(EmailRequest request, std::string name) {
    // Lives in the coroutine's frame, so it lasts across both waits and is released on success and
    // failure alike.
    const EasyNLP loading;
    try {
        const std::optional<FirebaseUser> user =
            co_await std::invoke(request, *FirebaseManager::Instance(), m_emailInput.Text(), m_passInput.Text());
        Debug::LogDebug("{} {}", name, user ? "success" : "failed");
        if (!user)
            GlobalPopup::MessageBox(name + " failed");
        // Without the player's record the table stays out of reach, and the buttons stay for another try.
        SetLoginStatus(user && co_await FetchRecord());
    } catch (const std::exception& failure) {
        // A refusal by the account service has a message for the screen; other exceptions go to
        // the log only.
        if (const auto* refusal = dynamic_cast<const VoskFirebaseException*>(&failure))
            GlobalPopup::Temporary_Error(refusal->ViewMessage, refusal->what());
        Debug::LogError(failure.what());
    }
}

// True only when the record has arrived. A failure is handed to the scene to report, and the
// caller then keeps the login buttons enabled.
Host::Task<bool> IntroDebug::FetchRecord() {
    const FirebaseError error = co_await FirebaseManager::Instance()->FetchUserInfo("login");
    if (error != FirebaseError::NoError)
        IntroScene::Instance()->ReportFetchFailure(error);
    co_return error == FirebaseError::NoError;
}
