/*
 * Turns sign-in failures into a long message, given by what(), and a short ViewMessage. A single
 * code, a platform error and a list of failures all end in the same two formatters,
 * ErrorCodeToMessage and ErrorCodeToViewMssage. Lists pass each failure through From first, and
 * the platform statuses found are kept for IsContains.
 */
#include "online/signin/GoogleAuthException.h"

#include "online/signin/ErrorText.h"

#include <fmt/format.h>

#include <algorithm>

using Platform::SignInStatus;

namespace {

// From SuccessCached to Error.
constexpr std::string_view kStatusTexts[] = {
    "SuccessCached\nThe operation was successful, but used the device's cache.",
    "Success\nThe operation was successful.",
    "ApiNotConnected\nThe client attempted to call a method from an API that failed to connect.",
    "Canceled\nThe result was canceled either due to client disconnect or cancel().",
    "Interrupted\nA blocking call was interrupted while waiting and did not run to completion.",
    "InvalidAccount\nThe client attempted to connect to the service with an invalid account name specified.",
    "Timeout\nTimed out while awaiting the result.",
    "DeveloperError\nThe application is misconfigured. This error is not recoverable.",
    "InternalError\nAn internal error occurred. Retrying should resolve the problem.",
    "NetworkError\nA network error occurred. Retrying should resolve the problem.",
    "Error\nThe operation failed with no more detailed information.",
};

// Relies on the order of the enum: the codes from -1 to 9 have a text in the table, while 10 and
// 11 are the game's own.
bool IsStatus(GoogleAuthError code) {
    return code >= GoogleAuthError::SuccessCached && code <= GoogleAuthError::Error;
}

// Works because both enums give the statuses the same numbers. An unlisted number passes
// unchanged, so callers that need a text check IsStatus.
GoogleAuthError ToCode(SignInStatus status) {
    return static_cast<GoogleAuthError>(status);
}

std::string Describe(GoogleAuthError code) {
    // The table starts at code -1, hence the shift by one: Timeout is 5 and its text has index 6.
    if (IsStatus(code))
        return std::string(kStatusTexts[static_cast<int>(code) + 1]);
    if (code == GoogleAuthError::NotSupportedPlatform)
        return "[Custom] NotSupportedPlatformError\n" + ErrorText::UnsupportedPlatform();
    return "[Custom] UnkownError";
}

} // namespace

GoogleAuthException::GoogleAuthException(GoogleAuthError code, std::string_view message)
    : std::runtime_error(ErrorCodeToMessage(code, message)), ViewMessage(ErrorCodeToViewMssage(code)) {}

GoogleAuthException::GoogleAuthException(const Platform::SignInError& error)
    : std::runtime_error(SignInExceptionToMessage(error)), ViewMessage(SignInExceptionToViewMessage(error)),
      m_errorCodeList{error.status} {}

GoogleAuthException::GoogleAuthException(Failures failures)
    : std::runtime_error(AggregateExceptionToMessage(failures)), ViewMessage(AggregateExceptionToViewMessage(failures)),
      m_errorCodeList(StatusesOf(failures)) {}

// `failure` must not be null. SignInError is caught first because it is a std::exception too, and
// the general branch would lose its status. Anything that is not a std::exception passes through
// uncaught.
GoogleAuthException GoogleAuthException::From(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::SignInError& error) {
        return GoogleAuthException(error);
    } catch (const std::exception& error) {
        return GoogleAuthException(GoogleAuthError::UnkownError, error.what());
    }
}

std::string GoogleAuthException::ErrorCodeToMessage(GoogleAuthError code, std::string_view message) {
    return ErrorText::Compose("GOOGLE_AUTH", ErrorCodeToViewMssage(code), Describe(code), message);
}

// Canceled (2) gives GE002, SuccessCached (-1) gives GE-001 and UnkownError (11) gives GE011.
std::string GoogleAuthException::ErrorCodeToViewMssage(GoogleAuthError code) {
    return ErrorText::ViewCode("GE", static_cast<int>(code));
}

std::string GoogleAuthException::SignInExceptionToMessage(const Platform::SignInError& error) {
    const GoogleAuthError code = ToCode(error.status);
    // A listed status is described by the table and the error's own text is dropped; that text is
    // kept only where the table has none.
    return IsStatus(code) ? ErrorCodeToMessage(code) : ErrorCodeToMessage(GoogleAuthError::UnkownError, error.what());
}

std::string GoogleAuthException::SignInExceptionToViewMessage(const Platform::SignInError& error) {
    return ErrorCodeToViewMssage(ToCode(error.status));
}

// Gives an empty text for an empty list. The pointer from what() belongs to a temporary that lives
// until the end of the statement, by when append has copied it.
std::string GoogleAuthException::AggregateExceptionToMessage(Failures failures) {
    std::string message;
    for (const std::exception_ptr& failure : failures)
        message.append(From(failure).what()).append("\n");
    return message;
}

std::string GoogleAuthException::AggregateExceptionToViewMessage(Failures failures) {
    const std::vector<SignInStatus> statuses = StatusesOf(failures);
    // The first status in the order of the failures decides: a plain exception followed by a
    // Canceled shows GE002. With no status at all it is GE011.
    return ErrorCodeToViewMssage(statuses.empty() ? GoogleAuthError::UnkownError : ToCode(statuses.front()));
}

// Failures without a platform status add nothing, so the result can be shorter than the list;
// duplicates stay.
std::vector<SignInStatus> GoogleAuthException::StatusesOf(Failures failures) {
    std::vector<SignInStatus> statuses;
    for (const std::exception_ptr& failure : failures)
        std::ranges::copy(From(failure).m_errorCodeList, std::back_inserter(statuses));
    return statuses;
}

// Finds statuses that came from a SignInError only. An exception built from a GoogleAuthError
// lists none, so one made with GoogleAuthError::Timeout gives false even for
// SignInStatus::Timeout.
bool GoogleAuthException::IsContains(SignInStatus status) const {
    return std::ranges::find(m_errorCodeList, status) != m_errorCodeList.end();
}
