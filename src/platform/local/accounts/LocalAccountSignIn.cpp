#include "platform/local/accounts/LocalAccountSignIn.h"

#include "platform/local/accounts/LocalAccounts.h"

namespace Platform {

Host::Task<SignInAccount> LocalAccountSignIn::SignIn() {
    if (m_configuration.requestIdToken && m_configuration.webClientId.empty())
        throw SignInError(SignInStatus::DeveloperError, "An ID token needs a client id");
    const LocalAccount* account = co_await LocalAccount::Pick("계정 선택");
    try {
        if (!account)
            throw CallCancelled();
        co_await m_link.Send("account.signIn");
        co_return Describe(*account);
    } catch (const CallCancelled&) {
        throw SignInError(SignInStatus::Canceled, "The sign-in was cancelled");
    } catch (const CloudError& error) {
        throw SignInError(m_link.Faults().IsOnline() ? SignInStatus::InternalError : SignInStatus::NetworkError,
                          error.what());
    }
}

bool LocalAccountSignIn::IsPicking() const {
    return LocalAccount::IsPicking();
}

SignInAccount LocalAccountSignIn::Describe(const LocalAccount& account) const {
    SignInAccount described;
    described.UserId = account.id;
    if (m_configuration.requestEmail)
        described.Email = account.email;
    if (m_configuration.requestProfile)
        described.DisplayName = described.GivenName = account.name;
    if (m_configuration.requestIdToken)
        described.IdToken = m_link.Server().accounts.IssueToken(account.IdentityAt(kGoogleProviderId));
    return described;
}

} // namespace Platform
