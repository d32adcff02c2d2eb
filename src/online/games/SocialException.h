// A failure of the games service: a short code for the player, and a message for the log.
#pragma once

#include "platform/GamesService.h"

#include <stdexcept>
#include <string_view>

// Up to NotAuthenticated these are the service's own statuses. Players see the numbers, so they never change.
enum class SocialError {
    Success,
    UiSignInRequired,
    DeveloperError,
    NetworkError,
    InternalError,
    Canceled,
    AlreadyInProgress,
    Failed,
    NotAuthenticated,
    InvalidEmail,
    NotSupportedPlatform,
    NeedInit,
    Unknown,
};

class SocialException : public std::runtime_error {
public:
    SocialException() : std::runtime_error("") {}
    explicit SocialException(SocialError code, std::string_view message = {});
    explicit SocialException(Platform::GamesSignInStatus status, std::string_view message = {})
        : SocialException(static_cast<SocialError>(status), message) {}

    static SocialException From(const std::exception& cause) {
        return SocialException(SocialError::Unknown, cause.what());
    }

    static std::string ErrorCodeToMessage(SocialError code, std::string_view message = {});
    static std::string ErrorCodeToViewMssage(SocialError code);

    SocialError ErrorCode = SocialError::Success;
    std::string ViewMessage;
};
