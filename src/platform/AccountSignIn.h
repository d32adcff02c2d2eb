// The device's account picker, which proves to the cloud who the player is.
#pragma once

#include "host/Task.h"

#include <stdexcept>
#include <string>

namespace Platform {

enum class SignInStatus {
    SuccessCached = -1,
    Success,
    ApiNotConnected,
    Canceled,
    Interrupted,
    InvalidAccount,
    Timeout,
    DeveloperError,
    InternalError,
    NetworkError,
    Error,
};

struct SignInError : std::runtime_error {
    SignInError(SignInStatus reason, const std::string& message) : std::runtime_error(message), status(reason) {}

    SignInStatus status;
};

struct SignInConfiguration {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool requestProfile = false;
};

// What the configuration did not request is empty.
struct SignInAccount {
    std::string Email;
    std::string IdToken;
    std::string DisplayName;
    std::string GivenName;
    std::string FamilyName;
    std::string ImageUrl;
    std::string UserId;
    std::string AuthCode;
};

class AccountSignIn {
public:
    virtual ~AccountSignIn() = default;

    virtual void Configure(SignInConfiguration configuration) = 0;
    // Lets the player choose an account. Throws a SignInError.
    virtual Host::Task<SignInAccount> SignIn() = 0;
    // Whether the device's account picker of SignIn waits for the player.
    virtual bool IsPicking() const = 0;
    virtual void SignOut() = 0;
};

} // namespace Platform
