// A failed cloud or sign-in operation: a short code for the player, and a message for the log.
#pragma once

#include "online/FirebaseError.h"
#include "platform/CloudError.h"

#include <exception>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class VoskFirebaseException : public std::runtime_error {
public:
    using Failures = std::span<const std::exception_ptr>;

    VoskFirebaseException() : std::runtime_error("") {}
    explicit VoskFirebaseException(FirebaseError code);
    explicit VoskFirebaseException(Failures failures);

    // Whatever a cloud call threw, in the form that can be shown to the player. A cancelled call is CancelByUser.
    static VoskFirebaseException From(const std::exception_ptr& failure);

    static std::string ErrorCodeToMessage(FirebaseError code, std::string_view extra = {});
    static std::string ErrorCodeToViewMssage(FirebaseError code);
    static std::string AggregateExceptionToMessage(Failures failures);
    static std::string AggregateExceptionToViewMessage(Failures failures);

    bool IsContains(Platform::CloudErrorCode code) const;
    bool IsCancelled() const { return ViewMessage == ErrorCodeToViewMssage(FirebaseError::CancelByUser); }

    std::string ViewMessage;

private:
    std::vector<Platform::CloudErrorCode> m_errorCodeList;
};
