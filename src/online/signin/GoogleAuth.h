// The sign-in with one of the device's accounts, whose ID token then signs in to the cloud or links a guest.
#pragma once

#include "framework/Singleton.h"
#include "online/signin/GoogleAuthException.h"

#include <optional>

class GoogleAuth : public Vosk::Singleton<GoogleAuth> {
public:
    bool IsAuthenticated() const { return m_currentUser.has_value(); }
    // Whether the device's account picker waits for the player.
    static bool IsPicking();

    // Asks the player unless an account is kept from an earlier call. Throws a GoogleAuthException.
    Host::Task<Platform::SignInAccount> SignIn();
    // The same for callers that need the token: an account without one is signed out again, and counts as a failure,
    // as does no answer within the time limit, which the time that the player takes to pick does not count against.
    Host::Task<std::string> SignInForIdToken();
    void SignOut();

private:
    void OnCreateInstance() override;

    std::optional<Platform::SignInAccount> m_currentUser;
};
