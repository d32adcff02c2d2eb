/*
 * Signs in with accounts from the device's picker and checks which account comes back, how long it
 * is kept and which code a failure carries. SignIn starts the request, taps a control and awaits
 * the account; FailureOf wraps it and hands back the exception. The last test builds exceptions
 * directly, to pin down how codes and texts are put together from one or several causes.
 */
#include "online/signin/GoogleAuth.h"

#include "framework/environment/ZPH_Environment.h"
#include "online/CloudTest.h"

using namespace testing;
using Platform::SignInError;
using Platform::SignInStatus;

namespace {

class GoogleAuthTest : public CloudTest {
protected:
    Platform::SignInAccount SignIn(std::string_view control) const {
        const auto signIn = GoogleAuth::Instance().SignIn();
        driver.Tap(control, 500);
        return Await(signIn);
    }

    // Other exception types pass through. When nothing is thrown, a default-constructed exception
    // comes back, and the caller's comparison with a code has to show the difference.
    GoogleAuthException FailureOf(std::string_view control) {
        try {
            SignIn(control);
        } catch (const GoogleAuthException& failure) {
            EXPECT_THAT(driver.TakeErrors(), Not(IsEmpty()));
            return failure;
        }
        return {};
    }
};

TEST_F(GoogleAuthTest, TheSameAccountIsTheSamePlayerOnAnotherDevice) {
    std::set<std::string> users;
    for (const char* device : {"phone", "tablet"}) {
        StartDevice(device);
        ASSERT_EQ(Connect(), FirebaseError::NoError);
        users.insert(Await(Manager().ReqSignInWithGoogle(SignIn("account2").IdToken)).value().UserId);
        EXPECT_EQ(Manager().GetProviderEmail(FirebaseManager::GOOGLE_PROVIDER_ID), "maehwa@local.example");
    }
    EXPECT_THAT(users, SizeIs(1));
}

TEST_F(GoogleAuthTest, TheAccountIsKeptUntilSignOut) {
    GoogleAuth::Instance().SignIn();
    Snap("account-picker");
    ASSERT_TRUE(driver.Tap("account1"));
    driver.Wait(100);
    // Asking for account2 still gives account1, because the kept account is returned without a
    // picker and the tap finds nothing to choose. Only after SignOut does the same call give
    // account2.
    EXPECT_EQ(SignIn("account2").UserId, "account1");
    GoogleAuth::Instance().SignOut();
    EXPECT_FALSE(GoogleAuth::Instance().IsAuthenticated());
    EXPECT_EQ(SignIn("account2").UserId, "account2");
}

TEST_F(GoogleAuthTest, FailuresCarryTheirCodes) {
    const GoogleAuthException cancelled = FailureOf("localClose");
    EXPECT_EQ(cancelled.ViewMessage, "GE002");
    EXPECT_TRUE(cancelled.IsContains(SignInStatus::Canceled));
    Fault("fail account.signIn");
    EXPECT_EQ(FailureOf("account1").ViewMessage, "GE007");
    Fault("offline");
    EXPECT_EQ(FailureOf("account1").ViewMessage, "GE008");
    EXPECT_FALSE(GoogleAuth::Instance().IsAuthenticated());

    Start();
    ZPH_Environment::Instance().WebClientId.clear();
    EXPECT_EQ(FailureOf("account1").ViewMessage, "GE006");
}

TEST(GoogleAuthExceptionTest, Texts) {
    EXPECT_STREQ(GoogleAuthException(GoogleAuthError::SuccessCached).what(),
                 "[GOOGLE_AUTH][EXCEPTION] GE-001\nSuccessCached\n"
                 "The operation was successful, but used the device's cache.\n");

    // Status 12 has no error of its own: ViewMessage keeps the raw number as GE012, while the full
    // text falls back on the general GE011 and adds the message.
    const GoogleAuthException strange(SignInError(SignInStatus(12), "strange"));
    EXPECT_EQ(strange.ViewMessage, "GE012");
    EXPECT_STREQ(strange.what(), "[GOOGLE_AUTH][EXCEPTION] GE011\n[Custom] UnkownError\nstrange\n");

    // The code comes from the sign-in error although the plain one stands first: Timeout gives
    // GE005. With the plain failure alone, as in the last check, the general GE011 is left.
    const std::array failures{std::make_exception_ptr(std::runtime_error("plain")),
                              std::make_exception_ptr(SignInError(SignInStatus::Timeout, "unsaid"))};
    const GoogleAuthException both(failures);
    EXPECT_EQ(both.ViewMessage, "GE005");
    EXPECT_TRUE(both.IsContains(SignInStatus::Timeout) && !both.IsContains(SignInStatus::Canceled));
    EXPECT_THAT(both.what(), AllOf(HasSubstr("plain\n\n"), EndsWith("Timed out while awaiting the result.\n\n")));
    EXPECT_EQ(GoogleAuthException(std::span(failures).first(1)).ViewMessage, "GE011");
}

} // namespace
