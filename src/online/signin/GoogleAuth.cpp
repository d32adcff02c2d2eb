/*
 * Keeps the account that the platform's picker returned, so that later sign-ins reuse it until
 * SignOut. Failures of the picker leave as GoogleAuthException, and SignInForIdToken adds the time
 * limit and the demand for a token.
 */
#include "online/signin/GoogleAuth.h"

#include "framework/environment/ZPH_Environment.h"
#include "online/ServiceTimeLimit.h"
#include "platform/Services.h"

namespace {

Platform::AccountSignIn& Picker() {
    return *Platform::Services::Get().accountSignIn;
}

} // namespace

void GoogleAuth::OnCreateInstance() {
    // The ID token must be requested here, or it stays empty and SignInForIdToken fails for each
    // account.
    Picker().Configure({.webClientId = ZPH_Environment::Instance().WebClientId,
                        .requestEmail = true,
                        .requestIdToken = true,
                        .requestProfile = true});
}

Host::Task<Platform::SignInAccount> GoogleAuth::SignIn() {
    Debug::LogDebug("[GoogleAuth] SignIn");
    if (m_currentUser) {
        Debug::LogWarn("already sign-in");
        co_return *m_currentUser;
    }
    try {
        // A failure throws before the assignment, so no account is kept and the next call asks
        // again.
        m_currentUser = co_await Picker().SignIn();
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
        Debug::LogError(failure.what());
        throw GoogleAuthException::From(std::current_exception());
    }
    co_return *m_currentUser;
}

Host::Task<std::string> GoogleAuth::SignInForIdToken() {
    const Platform::SignInAccount account = co_await WithinTimeLimit(
        SignIn(), []() -> Platform::SignInAccount { throw GoogleAuthException(GoogleAuthError::Timeout); },
        {.isOnHold = &IsPicking});
    if (!account.IdToken.empty())
        co_return account.IdToken;
    // Drops the kept account too; otherwise the next call would return the same one without a
    // token.
    SignOut();
    throw GoogleAuthException(GoogleAuthError::UnkownError);
}

bool GoogleAuth::IsPicking() {
    return Picker().IsPicking();
}

void GoogleAuth::SignOut() {
    Debug::LogDebug("[GoogleAuth] SignOut");
    Picker().SignOut();
    m_currentUser.reset();
}
