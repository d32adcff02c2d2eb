/*
 * Builds the two texts of a games service failure from its code: the short one that the player
 * sees and the long one for the log. The constructor hands the long text to std::runtime_error, so
 * what() gives it, and both texts hold the same view code.
 */
#include "online/games/SocialException.h"

#include "online/signin/ErrorText.h"

namespace {

// The [Custom] mark is on the codes after NotAuthenticated, which the game adds to the service's
// own.
std::string Describe(SocialError code) {
    using enum SocialError;
    switch (code) {
    case Success: return "Success\nThe player is signed in.";
    case UiSignInRequired: return "UiSignInRequired\nThe player has to sign in on the service's screen.";
    case DeveloperError: return "DeveloperError\nThe game is not set up correctly for the service.";
    case NetworkError: return "NetworkError\nThe service could not be reached.";
    case InternalError: return "InternalError\nThe service failed.";
    case Canceled: return "Canceled\nThe player left the sign-in.";
    case AlreadyInProgress: return "AlreadyInProgress\nAnother sign-in is under way.";
    case Failed: return "Failed\nThe sign-in failed for no known reason.";
    case NotAuthenticated: return "NotAuthenticated\nNobody is signed in.";
    case InvalidEmail: return "[Custom] InvalidEmail\nEmail address error.";
    case NotSupportedPlatform: return "[Custom] NotSupportedPlatform\n" + ErrorText::UnsupportedPlatform();
    case NeedInit: return "[Custom] NeedInit\nNeed init first.";
    // Unknown ends here, and so does a number outside the enumeration, which the cast from a
    // service status would let through.
    default: return "[Custom] Unknown";
    }
}

} // namespace

SocialException::SocialException(SocialError code, std::string_view message)
    : std::runtime_error(ErrorCodeToMessage(code, message)), ErrorCode(code), ViewMessage(ErrorCodeToViewMssage(code)) {
}

std::string SocialException::ErrorCodeToMessage(SocialError code, std::string_view message) {
    return ErrorText::Compose("SOCIAL", ErrorCodeToViewMssage(code), Describe(code), message);
}

// The number is the code's place in the enumeration: NeedInit goes in as 11.
std::string SocialException::ErrorCodeToViewMssage(SocialError code) {
    return ErrorText::ViewCode("SE", static_cast<int>(code));
}
