/*
 * Checks how failures become a `VoskFirebaseException`: the short view code, the full text of
 * `what()`, and the lookup of cloud codes. It can be built from an error code, a list of
 * exceptions or, through `From`, a single exception.
 */
#include "online/VoskFirebaseException.h"

#include <gtest/gtest.h>

namespace {

using Platform::CloudErrorCode;

// The cast lets tests use codes by number, negative ones included.
std::exception_ptr CloudFailure(int code, const char* message) {
    return std::make_exception_ptr(Platform::CloudError(static_cast<CloudErrorCode>(code), message));
}

TEST(VoskFirebaseException, ACodeGivesItsViewCodeNameAndDescription) {
    const VoskFirebaseException existEmail(FirebaseError::ExistEmail);
    EXPECT_EQ(existEmail.ViewMessage, "FE010");
    EXPECT_STREQ(existEmail.what(), "[FIREBASE][EXCEPTION] FE010\nExistEmail\n가입된 이메일\n");
    EXPECT_FALSE(existEmail.IsContains(CloudErrorCode::CredentialAlreadyInUse));

    // An error without a description keeps its empty line in the text.
    EXPECT_STREQ(VoskFirebaseException(FirebaseError::NetworkError).what(),
                 "[FIREBASE][EXCEPTION] FE004\nNetworkError\n\n");
    EXPECT_EQ(VoskFirebaseException::ErrorCodeToMessage(FirebaseError{40}, "why"),
              "[FIREBASE][EXCEPTION] FE040\nwhy\n");
}

// The plain error comes first but is passed over for the view code: cloud code 10 is appended to
// FE011 as three digits, giving FE011010. The text still lists all three failures in order, and
// `IsContains` finds 17 behind the first cloud failure.
TEST(VoskFirebaseException, TheFirstCloudFailureDecidesTheViewCode) {
    const std::vector failures{std::make_exception_ptr(std::runtime_error("plain")), CloudFailure(10, "taken"),
                               CloudFailure(17, "other")};
    const VoskFirebaseException wrapped(failures);
    EXPECT_EQ(wrapped.ViewMessage, "FE011010");
    EXPECT_TRUE(wrapped.IsContains(CloudErrorCode{17}));
    EXPECT_STREQ(wrapped.what(), "[FIREBASE][EXCEPTION] FE001\nUnknown\n\nplain\n\n"
                                 "[FIREBASE][EXCEPTION] FE011\nFirebaseException\n10\ntaken\n\n"
                                 "[FIREBASE][EXCEPTION] FE011\nFirebaseException\n17\nother\n\n");

    EXPECT_EQ(VoskFirebaseException::From(failures[0]).ViewMessage, "FE001");
    // The sign stands before the padding, so -1 becomes -001.
    EXPECT_EQ(VoskFirebaseException::From(CloudFailure(-1, "")).ViewMessage, "FE011-001");
    EXPECT_TRUE(VoskFirebaseException::From(std::make_exception_ptr(Platform::CallCancelled())).IsCancelled());
}

} // namespace
