/*
 * Tests accounts and user records against the local cloud, from the first connection to the
 * deletion of a user. Connect only makes the manager ready, while Boot also leaves a user signed
 * in. A test arms a fault just before the call that should meet it, awaits that call, and then
 * compares the live record, the cloud's copy and what the device has stored. Start runs the game
 * again on the same device, and StartDevice moves to another one, which shows what outlives a run
 * and what travels with the account.
 */
#include "framework/store/UserDefault.h"
#include "host/Clock.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"
#include "online/CloudTest.h"
#include "online/VoskFirebaseException.h"
#include "online/account/SettingAccountInfo.h"
#include "platform/local/cloud/LocalCloud.h"

namespace {

using enum FirebaseError;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class AccountTest : public CloudTest {
protected:
    // Turns the outcome of a sign-in into a code that can be compared, with an empty one for
    // success. Any other kind of exception passes through and fails the test.
    std::string ViewCodeOf(FirebaseManager::UserTask signIn) const {
        try {
            Await(signIn);
            return "";
        } catch (const VoskFirebaseException& failure) {
            return failure.ViewMessage;
        }
    }

    // Reads the device's file afresh on each call, and takes a missing topic as not subscribed.
    // For the edition Alder the topic is Zph_Alder_live_aos.
    bool IsSubscribed() const {
        const Platform::DeviceFile topics(options.dataDir / Platform::LocalCloud::kPushTopicsFile);
        const std::string topic = fmt::format("Zph_{}_live_aos", options.edition);
        return topics.Find(topic) && topics.Find(topic)->as_bool();
    }
};

TEST_F(AccountTest, InitRunsOnceAndOnlyAfterTheDependencyCheck) {
    const auto init = [this] { return Await(Manager().Init(FirebaseManager::StartOptions())); };
    EXPECT_EQ(init(), ServiceError);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Run CheckDepdencies before Init")));

    Fault("fail cloud.checkDependencies");
    // Each fault is used up by one call. The first one stops the check on its own, so Connect then
    // passes the check and fails at the database.
    Fault("fail cloud.openDatabase");
    EXPECT_EQ(Await(Manager().CheckDependencies()), ServiceError);
    EXPECT_EQ(Connect(), ServiceError);
    EXPECT_THAT(driver.TakeErrors(), Contains(HasSubstr("Firebase Database is not created")));

    // A check that has passed is not repeated, so Connect does not meet this fault. It also shows
    // that Init may be tried again after a failure, though not after a success.
    Fault("fail cloud.checkDependencies");
    EXPECT_EQ(Connect(), NoError);
    EXPECT_EQ(init(), ServiceError);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Firebaseapp is already inited")));
}

TEST_F(AccountTest, OnlyTheFirstStartNeedsANetwork) {
    Fault("offline");
    EXPECT_EQ(Connect(), NetworkError);

    Start();
    ASSERT_EQ(Boot(), NoError);
    EXPECT_TRUE(Manager().isConnected());
    const std::string node = Node();

    // The device now knows its user from the run before, so the same node is there without a
    // network.
    Start();
    Fault("offline");
    EXPECT_EQ(Boot(), NoError);
    EXPECT_EQ(Node(), node);
    EXPECT_FALSE(Manager().isConnected());
    // Answered from what the earlier run has stored, as the cloud cannot be reached.
    EXPECT_EQ(Await(Manager().ReqServiceInfo("appVersion"))->Value(), "6.03");
}

TEST_F(AccountTest, TheCloudSuppliesTheTimeAndRefinesTheConfiguration) {
    // Kept for comparison: the cloud is given only the welcome money, so the points must stay as
    // shipped.
    const std::int64_t shippedPoints = GameData::ServiceData().WelcomePoint;
    PutInCloud("services/welcome/welcome_money", 777);
    // In milliseconds, so the server's clock runs 90 seconds ahead of the host's.
    Fault("skew 90000");
    ASSERT_EQ(Connect(), NoError);
    EXPECT_EQ(Manager().estimatedServerTime(), Host::Clock::Now().toMSecsSinceEpoch() + 90'000);

    EXPECT_EQ(Await(Manager().GetRemoteServicesData()), NoError);
    EXPECT_EQ(GameData::ServiceData().WelcomeMoney, 777);
    EXPECT_EQ(GameData::ServiceData().WelcomePoint, shippedPoints);

    // A read that never answers must end in an error and not leave the caller waiting.
    Fault("stall database.read");
    EXPECT_EQ(Await(Manager().GetRemoteServicesData()), ServiceError);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("FE003")));
}

TEST_F(AccountTest, LinkingKeepsTheGuestsIdAndRecord) {
    ASSERT_EQ(Boot(), NoError);
    const std::string guest = Node();
    auto* row = Host::Instantiate<SettingAccountInfo>("SettingAccountInfoView", Host::Scenes::Persistent());
    EXPECT_THAT(driver.Texts(), ElementsAre("게스트ID:", Manager().user->UserId, "계정 연동"));
    Snap("account-guest");
    // Every sign-in would now fail, yet the request below succeeds, because the guest who is
    // already signed in is handed back.
    Fault("fail auth.signIn always");
    EXPECT_TRUE(Await(Manager().ReqLoginWithAnonymous())->IsAnonymous);

    Fault("cancel auth.link");
    // A cancelled link and a refused token have codes of their own, and neither costs the guest
    // the account.
    EXPECT_EQ(ViewCodeOf(Manager().ReqLinkWithGoogle(TokenOf("hana"))), "FE005");
    EXPECT_EQ(ViewCodeOf(Manager().ReqLinkWithGoogle("forged")), "FE011005");

    FinishGame();
    EXPECT_EQ(Link("hana"), kWritten);
    EXPECT_EQ(Node(), guest);
    row->Load();
    EXPECT_THAT(driver.Texts(), ElementsAre("계정ID:", "hana@example.com", "연동 완료"));
    Snap("account-linked");
    EXPECT_EQ(Manager().GetProviderEmail(FirebaseManager::GOOGLE_PROVIDER_ID), "hana@example.com");
    EXPECT_FALSE(Manager().CheckProvider(FirebaseManager::PLAYGAMES_PROVIDER_ID));

    // The game was finished as a guest, so finding it on another device under the linked account
    // shows that the record went along.
    StartDevice("tablet");
    ASSERT_EQ(Boot("hana"), NoError);
    EXPECT_EQ(Live().playCount, 1);
}

TEST_F(AccountTest, AGamesServiceAccountLinksAndSignsIn) {
    const std::string authCode = TokenOf("hana", FirebaseManager::PLAYGAMES_PROVIDER_ID);
    ASSERT_EQ(Boot(), NoError);
    const std::string guest = Node();
    Await(Manager().ReqLinkWithPlayGames(authCode));
    // Signing out also empties the live record. The node found after the next sign-in must
    // therefore come from the account.
    Manager().SignOut();
    EXPECT_FALSE(Manager().CheckUserLogin());
    EXPECT_TRUE(Live().IsEmpty());

    Await(Manager().ReqSignInWithPlayGames(authCode));
    EXPECT_EQ(Node(), guest);
}

TEST_F(AccountTest, EmailAccountsRefuseInOrder) {
    ASSERT_EQ(Connect(), NoError);
    // The address is judged before the password, so each of these gives the address's code. The
    // last two hold a valid address, but with a space or a name around it.
    for (const char* malformed : {"", "duri", "duri@", "a@b@c", " duri@example.com", "Duri <duri@example.com>"})
        EXPECT_EQ(ViewCodeOf(Manager().ReqSignInWithEmailAndPassword(malformed, "")), "FE007") << malformed;
    EXPECT_EQ(ViewCodeOf(Manager().ReqSignInWithEmailAndPassword("duri@example.com", "")), "FE008");
    // Cancels the lookup of the address once. The same request goes through right after it and
    // creates the account.
    Fault("cancel auth.fetchProviders");
    EXPECT_EQ(ViewCodeOf(Manager().ReqSignInWithEmailAndPassword("duri@example.com", "secret!")), "FE010");
    EXPECT_EQ(ViewCodeOf(Manager().ReqSignInWithEmailAndPassword("duri@example.com", "secret!")), "");
    const std::string node = Node();

    Manager().SignOut();
    // The address is registered by now, so this call ends in FE010 where it gave FE008 before.
    // ReqLoginWithEmailAndPassword is the way into an existing account.
    EXPECT_EQ(ViewCodeOf(Manager().ReqSignInWithEmailAndPassword("duri@example.com", "")), "FE010");
    EXPECT_EQ(ViewCodeOf(Manager().ReqLoginWithEmailAndPassword("duri@example.com", "guess!!")), "FE011006");
    EXPECT_EQ(ViewCodeOf(Manager().ReqLoginWithEmailAndPassword("duri@example.com", "secret!")), "");
    EXPECT_EQ(Node(), node);
}

TEST_F(AccountTest, DeletingAUserRemovesTheRecordEverywhere) {
    ASSERT_EQ(Boot(), NoError);
    const std::string node = Node();
    // The record is deleted before the account, so a failure here stops the deletion with the live
    // record intact.
    Fault("fail database.write");
    EXPECT_FALSE(Await(Manager().DeleteUser()));
    EXPECT_FALSE(Live().IsEmpty());

    // The account outlives this one, so its cache can still be looked at.
    Fault("fail auth.deleteUser");
    EXPECT_FALSE(Await(Manager().DeleteUser()));
    EXPECT_EQ(driver.TakeErrors().size(), 2);
    // The second attempt got past the record and failed at the account, so the cloud's copy is
    // gone although DeleteUser returned false.
    EXPECT_FALSE(InCloud(node).Exists());
    Start();
    ASSERT_EQ(Connect(), NoError);
    ASSERT_EQ(Node(), node);
    EXPECT_EQ(UserDefault::GetString(UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_CACHE), "");

    // A deletion that stopped halfway can be finished later, even with no record left to remove.
    EXPECT_TRUE(Await(Manager().DeleteUser()));
    EXPECT_FALSE(Manager().CheckUserLogin());
}

TEST_F(AccountTest, TheDevicesConsentsGoIntoTheRecordAsAnOrdinaryCommit) {
    // Set before the device starts, because the edition also forms the name of the push topic.
    options.edition = "Alder";
    StartDevice("phone");
    ASSERT_EQ(Boot(), NoError);
    GameData::localPolicyTermsData().SetLocalPushNotificationEnabled(true);
    // The second pass finds the record and the device in agreement, so it must not commit again
    // and the counter stays at 1.
    for (int pass = 0; pass < 2; ++pass) {
        Await(Manager().GetSyncPolicyTerms());
        EXPECT_TRUE(CloudRecord().pushNotificationEnabled);
        EXPECT_EQ(CloudRecord().commitCounter, 1);
        EXPECT_TRUE(IsSubscribed());
    }
    GameData::localPolicyTermsData().SynchPushNotificationEnabled(false);
    // The changed setting reaches the subscription through this call.
    Manager().NotifySetPushNotification();
    EXPECT_FALSE(IsSubscribed());
}

// The ad-free edition never asks about advertising, so a consent that an earlier build left on the device is withdrawn.
TEST_F(AccountTest, TheAdFreeEditionWithdrawsAnAdsConsentLeftFromAnEarlierBuild) {
    ASSERT_EQ(Boot(), NoError);
    GameData::localPolicyTermsData().SynchPushNotificationEnabled(true);
    Manager().NotifySetPushNotification();
    // Puts the consent into the cloud as well, so that the sync has to withdraw it from the
    // device, the live record, the cloud and the topic.
    ASSERT_EQ(Commit().error, NoError);
    ASSERT_TRUE(CloudRecord().pushNotificationEnabled && IsSubscribed());

    Await(Manager().GetSyncPolicyTerms());
    EXPECT_FALSE(GameData::localPolicyTermsData().LocalPushNotificationEnabled());
    EXPECT_FALSE(Live().pushNotificationEnabled);
    EXPECT_FALSE(CloudRecord().pushNotificationEnabled);
    EXPECT_FALSE(IsSubscribed());
}

TEST_F(AccountTest, ChildrenOfTheRecordAreReadAndWrittenDirectly) {
    ASSERT_EQ(Connect(), NoError);
    // Connected but not signed in, so there is no record to read or to add to.
    EXPECT_FALSE(Await(Manager().ReqUserInfo("policyTerms")));
    EXPECT_FALSE(Await(Manager().ReqAddMoney(5)));

    Await(Manager().ReqLoginWithAnonymous());
    EXPECT_TRUE(Await(Manager().ReqAddMoney(5)));
    EXPECT_EQ(Await(Manager().ReqUserMoney()), 5);
    EXPECT_TRUE(Await(Manager().ReqSetMoney(40)));
    EXPECT_TRUE(Await(Manager().ReqAddMoney(2)));
    // 40 was written over the 5, and the 2 was added to what the cloud held then.
    EXPECT_EQ(Await(Manager().ReqUserInfo("money"))->Value(), 42);
}

} // namespace
