// How a call to the cloud's authentication or database fails.
#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// Players see these numbers in error dialogs, so they never change.
enum class CloudErrorCode {
    Failure = 1,
    Unavailable = 2,
    PermissionDenied = 3,
    InvalidPath = 4,
    InvalidCredential = 5,
    WrongEmailOrPassword = 6,
    WeakPassword = 7,
    EmailAlreadyInUse = 8,
    ProviderAlreadyLinked = 9,
    CredentialAlreadyInUse = 10,
};

class CloudError : public std::runtime_error {
public:
    CloudError(CloudErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    CloudErrorCode code;
};

// The call was called off, by the player or by the service, before it had an outcome.
class CallCancelled : public std::runtime_error {
public:
    CallCancelled() : std::runtime_error("The call was cancelled") {}
};

} // namespace Platform
