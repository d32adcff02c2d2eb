// A failed account sign-in: a short code for the player, and a message for the log.
#pragma once

#include "platform/AccountSignIn.h"

#include <span>
#include <string_view>
#include <vector>

// Up to Error these are the platform's own statuses. Players see the numbers, so they never change.
enum class GoogleAuthError {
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
    NotSupportedPlatform,
    UnkownError,
};

class GoogleAuthException : public std::runtime_error {
public:
    using Failures = std::span<const std::exception_ptr>;

    GoogleAuthException() : std::runtime_error("") {}
    explicit GoogleAuthException(GoogleAuthError code, std::string_view message = {});
    explicit GoogleAuthException(const Platform::SignInError& error);
    explicit GoogleAuthException(Failures failures);

    // Whatever a sign-in threw, in the form that can be shown to the player.
    static GoogleAuthException From(const std::exception_ptr& failure);

    static std::string ErrorCodeToMessage(GoogleAuthError code, std::string_view message = {});
    static std::string ErrorCodeToViewMssage(GoogleAuthError code);
    static std::string SignInExceptionToMessage(const Platform::SignInError& error);
    static std::string SignInExceptionToViewMessage(const Platform::SignInError& error);
    static std::string AggregateExceptionToMessage(Failures failures);
    static std::string AggregateExceptionToViewMessage(Failures failures);

    bool IsContains(Platform::SignInStatus status) const;

    std::string ViewMessage;

private:
    static std::vector<Platform::SignInStatus> StatusesOf(Failures failures);

    std::vector<Platform::SignInStatus> m_errorCodeList;
};
