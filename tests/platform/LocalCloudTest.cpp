/*
 * Runs simulated devices against a local cloud kept in one SQLite file, and checks access rules,
 * sign-in, listeners, offline copies, damaged files and injected faults. Each `Device` opens its
 * own server object on that shared file and keeps its own data folder, so devices meet through the
 * cloud file alone. Opening the same folder name again plays a restart. Calls return tasks that
 * `Await` finishes, and `Refusal` turns a cloud error into a code that can be compared.
 */
#include "platform/local/cloud/LocalCloud.h"

#include "platform/Troubles.h"
#include "support/AppTest.h"
#include "support/Files.h"

#include <boost/json.hpp>

#include <fstream>
#include <functional>

namespace {

using namespace Platform;
using enum CloudErrorCode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kAddress = "https://db.example";

// Members are initialised in the order declared, not in that of the initialiser list: `faults` and
// `server` have to come before `cloud`, and `cloud` before the two references obtained through it.
struct Device {
    Device(const std::filesystem::path& cloudFile, const std::filesystem::path& dataDir)
        : server(std::make_shared<CloudServer>(cloudFile)), cloud(server, dataDir, faults),
          auth(*cloud.CreateApp({})->GetAuth()), database(*cloud.CreateApp({})->GetDatabase(kAddress)) {
        database.EnablePersistence();
    }

    // Needs a signed-in user. A test that signs out has to keep the path beforehand.
    std::string Node() const { return "users/" + auth.CurrentUser().value().UserId; }

    FaultInjector faults;
    std::shared_ptr<CloudServer> server;
    LocalCloud cloud;
    Auth& auth;
    Database& database;
};

class LocalCloudTest : public AppTest {
protected:
    std::filesystem::path CloudPath() const { return options.dataDir / "cloud.sqlite"; }
    // The name picks the data folder only; the cloud file is the same for every device of a test.
    Device Open(std::string_view name) const { return {CloudPath(), options.dataDir / name}; }

    // The name also serves as the account's id, so two devices given the same name sign in as one
    // user and share a node.
    static Credential Account(Device& device, const std::string& name) {
        return Credential::Google(
            device.server->accounts.IssueToken({std::string(kGoogleProviderId), name, name, name + "@example.com"}));
    }

    std::string Read(Device& device, const std::string& path) const {
        return Await(device.database.Read(path)).GetRawJsonValue();
    }

    // An empty optional means the call succeeded. Exceptions other than `CloudError` pass through
    // to the test, so a cancelled call is checked with `EXPECT_THROW` instead.
    template <class T>
    std::optional<CloudErrorCode> Refusal(Host::Task<T> call) const {
        try {
            Await(call);
            return std::nullopt;
        } catch (const CloudError& error) {
            return error.code;
        }
    }

    std::string CloudBytes() const { return ContentsOf(CloudPath()); }
};

TEST_F(LocalCloudTest, AUserReachesOnlyTheirOwnNodeAndReadsTheServices) {
    Device mine = Open("mine");
    Device other = Open("other");
    EXPECT_EQ(Read(mine, "services/appVersion"), R"("6.03")");
    EXPECT_EQ(Refusal(mine.database.Read("users/anyone")), PermissionDenied);

    Await(mine.auth.SignInAnonymously());
    Await(other.auth.SignInAnonymously());
    // Quotes and SQL text in a value must come back as plain data, with just the JSON escaping
    // added.
    Await(mine.database.Write(mine.Node() + "/a/b", "it's \"한글\"); DROP TABLE users"));
    EXPECT_EQ(Read(mine, mine.Node()), R"({"a":{"b":"it's \"한글\"); DROP TABLE users"}})");
    EXPECT_EQ(Refusal(other.database.Read(mine.Node())), PermissionDenied);

    // Paths under the caller's own node are refused too when they hold `..` or an empty segment,
    // and the code is then `InvalidPath` rather than `PermissionDenied`.
    const std::pair<std::string, CloudErrorCode> refusedWrites[] = {
        {mine.Node(), PermissionDenied},
        {"users", PermissionDenied},
        {"services/appVersion", PermissionDenied},
        {"app/birch/" + mine.Node(), PermissionDenied},
        {other.Node() + "/../x", InvalidPath},
        {other.Node() + "//x", InvalidPath},
        {"", InvalidPath},
    };
    for (const auto& [path, code] : refusedWrites)
        EXPECT_EQ(Refusal(other.database.Write(path, 1)), code) << path;

    // Writing null removes the value, and the parent it leaves empty goes with it, so the whole
    // node reads as nothing.
    Await(mine.database.Write(mine.Node() + "/a/b", nullptr));
    EXPECT_EQ(Read(mine, mine.Node()), "");
}

TEST_F(LocalCloudTest, TokensAndPasswordsAreCheckedAndNeverStored) {
    Device device = Open("device");
    const Credential account = Account(device, "hana");
    EXPECT_EQ(Refusal(device.auth.SignInWithCredential(Credential::Google("forged"))), InvalidCredential);
    // The token is genuine but was issued for another provider, which is enough to refuse it.
    EXPECT_EQ(Refusal(device.auth.SignInWithCredential(Credential::PlayGames(account.token))), InvalidCredential);
    EXPECT_EQ(Refusal(device.auth.CreateUserWithEmailAndPassword("duri@example.com", "short")), WeakPassword);

    const AuthUser created = Await(device.auth.CreateUserWithEmailAndPassword("duri@example.com", "open sesame"));
    device.auth.SignOut();
    EXPECT_EQ(Refusal(device.auth.SignInWithEmailAndPassword("duri@example.com", "open barley")), WrongEmailOrPassword);
    // The address matches whatever its letter case, and leads to the user created above.
    EXPECT_EQ(Await(device.auth.SignInWithEmailAndPassword("Duri@example.com", "open sesame")).UserId, created.UserId);

    // Searches the raw bytes of the cloud file, so the secrets would be found in whichever table
    // they lay.
    EXPECT_THAT(CloudBytes(), Not(HasSubstr("open sesame")));
    EXPECT_THAT(CloudBytes(), Not(HasSubstr(account.token)));
}

TEST_F(LocalCloudTest, ListenersHearOtherDevicesAndTheConnection) {
    Device first = Open("first");
    Device second = Open("second");
    for (Device* device : {&first, &second})
        Await(device->auth.SignInWithCredential(Account(*device, "hana")));

    std::vector<std::string> heard;
    const auto note = [&](const ValueChange& change) { heard.push_back(change.snapshot.GetRawJsonValue()); };
    auto node = first.database.Listen(first.Node(), note);
    const auto connection = first.database.Listen(kConnectedPath, note);
    // Registering a listener doesn't call it at once; the first values arrive later.
    EXPECT_TRUE(heard.empty());

    Await(second.database.Write(second.Node(), 7));
    driver.Wait(6000);
    first.faults.Run("offline");
    // Dropping the handle ends the listening, so the 8 written next is not heard even after the
    // connection returns.
    node.reset();
    Await(second.database.Write(second.Node(), 8));
    first.faults.Run("online");
    // In order: the node while still empty, the connection up, the other device's 7, the
    // connection lost, and the connection back.
    EXPECT_THAT(heard, ElementsAre("", "true", "7", "false", "true"));
}

// The inner block destroys the first device before its folder is opened again, so what is read
// offline must come from disk.
TEST_F(LocalCloudTest, OfflineARestartedDeviceReadsItsCopyAndNothingElse) {
    {
        Device device = Open("device");
        Await(device.auth.SignInAnonymously());
        Await(device.database.Write(device.Node(), boost::json::object{{"money", 5}}));
    }
    Device device = Open("device");
    device.faults.Run("offline");
    device.faults.Run("latency 60000");
    // A path below the written node is answered from the kept copy. `services` was never read on
    // this device, so there is no copy to answer from.
    EXPECT_EQ(Read(device, device.Node() + "/money"), "5");
    EXPECT_EQ(Refusal(device.database.Read("services")), Unavailable);
    EXPECT_EQ(Refusal(device.database.Write(device.Node(), 1)), Unavailable);

    const std::string node = device.Node();
    device.auth.SignOut();
    // Once signed out, the user's copy is no longer given out, although it could be read a moment
    // ago.
    EXPECT_EQ(Refusal(device.database.Read(node)), Unavailable);
}

// Where something else stands in the sign-in's place, it is kept aside, and the device signs in anew.
TEST_F(LocalCloudTest, AFolderInTheSignInsPlaceIsSetAside) {
    const std::filesystem::path signIn = options.dataDir / "phone" / LocalCloud::kSignInFile;
    std::filesystem::create_directories(signIn);
    Device phone = Open("phone");
    EXPECT_EQ(Troubles::Get().Unseen(), Trouble::SignInUnreadable);
    const AuthUser user = Await(phone.auth.SignInAnonymously());
    EXPECT_TRUE(std::filesystem::is_directory(signIn.string() + ".damaged"));
    EXPECT_EQ(Open("phone").auth.CurrentUser().value().UserId, user.UserId);
}

// A guest has no other way back to their record, so the sign-in lies in two files, and the newer that reads is taken.
TEST_F(LocalCloudTest, TheSignInOutlivesTheLossOfEitherCopy) {
    const std::filesystem::path folder = options.dataDir / "phone";
    const std::filesystem::path signIn = folder / LocalCloud::kSignInFile;
    const std::filesystem::path copy = folder / LocalCloud::kSignInCopyFile;
    // Signing in twice leaves two generations of the file. The first is kept in `before`, so that
    // one case can put it back beside a newer copy.
    Await(Open("phone").auth.SignInAnonymously());
    const std::string before = ContentsOf(signIn);
    const std::string user = Await(Open("phone").auth.SignInAnonymously()).UserId;
    const std::string signInNow = ContentsOf(signIn);
    const std::string copyNow = ContentsOf(copy);
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"the first cut", [&] { std::filesystem::resize_file(signIn, signInNow.size() / 2); }},
        {"the first older", [&] { std::ofstream(signIn) << before; }},
        {"the copy of another shape", [&] { std::ofstream(copy) << R"({"save":9,"session":[]})"; }},
        {"an earlier build's file alone",
         [&] {
             auto entries = boost::json::parse(signInNow).as_object();
             // Without the save key and without a second file, the remaining entries must still be
             // enough to restore the user.
             entries.erase(LocalAuth::kSaveKey);
             std::ofstream(signIn) << boost::json::serialize(entries);
             std::filesystem::remove(copy);
         }},
    };
    for (const auto& [how, damage] : damages) {
        SCOPED_TRACE(how);
        // Both files are made whole again before each damage, so a case never leans on what the
        // previous one left.
        std::ofstream(signIn) << signInNow;
        std::ofstream(copy) << copyNow;
        damage();
        EXPECT_EQ(Open("phone").auth.CurrentUser().value().UserId, user);
    }
    EXPECT_EQ(Troubles::Get().Unseen(), Trouble::DataSetAside);
}

TEST_F(LocalCloudTest, AFileThatIsNotOursIsLeftAsItIs) {
    // A valid SQLite file with a foreign table is not taken over: calls fail as `Unavailable` and
    // the bytes stay the same.
    Sqlite(CloudPath()).RunScript("CREATE TABLE recipes (name TEXT)");
    const std::string before = CloudBytes();
    Device device = Open("device");
    EXPECT_EQ(Refusal(device.auth.SignInAnonymously()), Unavailable);
    EXPECT_EQ(CloudBytes(), before);
}

TEST_F(LocalCloudTest, FaultsStrikeTheCallTheyName) {
    Device device = Open("device");
    // The number names which matching call fails: the first read passes, the second fails and the
    // third passes. With `always`, both sign-ins are cancelled.
    device.faults.Run("fail database.read 2");
    device.faults.Run("cancel auth always");
    EXPECT_EQ(Refusal(device.database.Read("services")), std::nullopt);
    EXPECT_EQ(Refusal(device.database.Read("services")), Failure);
    EXPECT_EQ(Refusal(device.database.Read("services")), std::nullopt);
    EXPECT_THROW(Await(device.auth.SignInAnonymously()), CallCancelled);
    EXPECT_THROW(Await(device.auth.SignInAnonymously()), CallCancelled);

    device.faults.Run("stall any");
    const auto late = device.database.Read("services");
    driver.Wait(10'000);
    EXPECT_TRUE(late.IsPending());
    // Clearing the faults releases the call that is already waiting, so the same task completes
    // without a new request.
    device.faults.Run("clear");
    EXPECT_TRUE(Await(late).Exists());

    for (const char* nonsense : {"", "explode", "latency soon", "fail", "fail any twice"})
        EXPECT_THROW(device.faults.Run(nonsense), std::invalid_argument) << nonsense;
}

} // namespace
