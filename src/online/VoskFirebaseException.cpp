/*
 * Turns the exceptions of a failed operation into two texts: a message for the log and a short
 * view code for the player. From is the entry for a caught exception: it passes on one already in
 * this form, maps a cancelled call, and wraps the others as a list of one. The list constructor
 * reads each failure by rethrowing it through CauseOf, and keeps the cloud codes it finds for
 * IsContains. One built from a bare FirebaseError keeps no cloud codes.
 */
#include "online/VoskFirebaseException.h"

#include "online/signin/ErrorText.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace {

std::string_view Description(FirebaseError code) {
    switch (code) {
    case FirebaseError::Conflict: return "Local/Remote 충돌에 의해 Api 실행 취소";
    case FirebaseError::ServiceError: return "Firebase 등 외부 Api 오류";
    case FirebaseError::CredentialAlreadyInUser: return "Link 하려는 Provider Account가 중복인 경우";
    case FirebaseError::InvalidEmail: return "잘못된 이메일 형식";
    case FirebaseError::InvalidPassword: return "잘못된 비밀번호 형식";
    case FirebaseError::InvalidUserData: return "서버에 데이터가 삭제된 유저";
    case FirebaseError::ExistEmail: return "가입된 이메일";
    default: return "";
    }
}

struct Cause {
    std::optional<Platform::CloudErrorCode> cloudCode;
    std::string message;
};

// An exception_ptr can only be looked into by rethrowing it, so this needs a non-null one. What is
// not derived from std::exception passes through to the caller.
Cause CauseOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::CloudError& error) {
        return {error.code, error.what()};
    } catch (const std::exception& error) {
        return {std::nullopt, error.what()};
    }
}

// Failures without a cloud code are left out, so positions here need not match those in the list
// given.
std::vector<Platform::CloudErrorCode> CloudCodes(VoskFirebaseException::Failures failures) {
    std::vector<Platform::CloudErrorCode> codes;
    for (const auto& failure : failures)
        if (const auto code = CauseOf(failure).cloudCode)
            codes.push_back(*code);
    return codes;
}

} // namespace

VoskFirebaseException::VoskFirebaseException(FirebaseError code)
    : std::runtime_error(ErrorCodeToMessage(code)), ViewMessage(ErrorCodeToViewMssage(code)) {}

VoskFirebaseException::VoskFirebaseException(Failures failures)
    : std::runtime_error(AggregateExceptionToMessage(failures)), ViewMessage(AggregateExceptionToViewMessage(failures)),
      m_errorCodeList(CloudCodes(failures)) {}

VoskFirebaseException VoskFirebaseException::From(const std::exception_ptr& failure) {
    try {
        // The order of the handlers matters: the wrapped type is itself a std::exception, and the
        // last handler would wrap it a second time and lose its own code.
        std::rethrow_exception(failure);
    } catch (const VoskFirebaseException& wrapped) {
        return wrapped;
    } catch (const Platform::CallCancelled&) {
        return VoskFirebaseException(FirebaseError::CancelByUser);
    } catch (const std::exception&) {
        return VoskFirebaseException(Failures(&failure, 1));
    }
}

std::string VoskFirebaseException::ErrorCodeToMessage(FirebaseError code, std::string_view extra) {
    std::string message = fmt::format("[FIREBASE][EXCEPTION] {}\n", ErrorCodeToViewMssage(code));
    if (code == FirebaseError::FirebaseException)
        message += "FirebaseException\n";
    else if (const char* name = boost::describe::enum_to_string(code, nullptr))
        message += fmt::format("{}\n{}\n", name, Description(code));
    if (!extra.empty())
        message += fmt::format("{}\n", extra);
    return message;
}

std::string VoskFirebaseException::ErrorCodeToViewMssage(FirebaseError code) {
    return ErrorText::ViewCode("FE", static_cast<int>(code));
}

std::string VoskFirebaseException::AggregateExceptionToMessage(Failures failures) {
    std::string blocks;
    for (const auto& failure : failures) {
        const auto [code, message] = CauseOf(failure);
        // The test is whether a code is present, not its value, so a cloud code of 0 still counts
        // as a cloud failure.
        blocks += code ? ErrorCodeToMessage(FirebaseError::FirebaseException,
                                            fmt::format("{}\n{}", static_cast<int>(*code), message))
                       : ErrorCodeToMessage(FirebaseError::Unknown, message);
        blocks += '\n';
    }
    return blocks;
}

std::string VoskFirebaseException::AggregateExceptionToViewMessage(Failures failures) {
    // The player sees only the first cloud code: for a plain exception followed by cloud codes 7
    // and 9, it is 7 that is added to the FirebaseException code. An empty list reads as Unknown.
    const auto codes = CloudCodes(failures);
    return codes.empty() ? ErrorCodeToViewMssage(FirebaseError::Unknown)
                         : ErrorText::ViewCode(ErrorCodeToViewMssage(FirebaseError::FirebaseException),
                                               static_cast<int>(codes.front()));
}

bool VoskFirebaseException::IsContains(Platform::CloudErrorCode code) const {
    return std::ranges::find(m_errorCodeList, code) != m_errorCodeList.end();
}
