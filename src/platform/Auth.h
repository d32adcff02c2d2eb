// The cloud's authentication service, as one device sees it. A sign-in lasts across restarts.
#pragma once

#include "host/Task.h"
#include "platform/AuthUser.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

// A call that fails throws a CloudError or CallCancelled, and leaves the current user as it was.
class Auth {
public:
    virtual ~Auth() = default;

    virtual std::optional<AuthUser> CurrentUser() const = 0;

    // Each of these replaces the current user.
    virtual Host::Task<AuthUser> SignInAnonymously() = 0;
    virtual Host::Task<AuthUser> SignInWithCredential(Credential credential) = 0;
    virtual Host::Task<AuthUser> SignInWithEmailAndPassword(std::string email, std::string password) = 0;
    virtual Host::Task<AuthUser> CreateUserWithEmailAndPassword(std::string email, std::string password) = 0;

    virtual Host::Task<std::vector<std::string>> FetchProvidersForEmail(std::string email) = 0;

    // These act on the current user.
    virtual Host::Task<AuthUser> LinkWithCredential(Credential credential) = 0;
    virtual Host::Task<AuthUser> UpdateEmail(std::string email) = 0;
    virtual Host::Task<> DeleteUser() = 0;
    virtual void SignOut() = 0;
    // Makes a user who was signed in on this device earlier in this run the current one again, as the service's user
    // object allows. False where the device holds no sign-in of theirs.
    virtual bool UpdateCurrentUser(const AuthUser& user) = 0;
};

} // namespace Platform
