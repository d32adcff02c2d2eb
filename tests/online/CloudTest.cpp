/*
 * Plays devices in turn against one cloud: a device is a data folder, the cloud a server object
 * that outlives each start of the app. Boot connects, signs in and fetches the record; Play then
 * changes the live record in memory and commits it. Tests check the outcome by reading the server
 * directly, past the app's own manager.
 */
#include "online/CloudTest.h"

#include "engine/Enum.h"
#include "framework/store/UserDefault.h"
#include "platform/local/FaultInjector.h"
#include "platform/local/LocalServices.h"

namespace fs = std::filesystem;

void PrintTo(FirebaseError error, std::ostream* out) {
    *out << Gostop::EnumName(error);
}

void PrintTo(const RecordResult& result, std::ostream* out) {
    *out << fmt::format("({}, {})", result.error, result.resolve);
}

void CloudTest::OnStarted() {
    Platform::InstallLocalServices(app->GetOptions());
    GameData::Init();
    Make("BaseScene { anchors.fill: parent; PopupManager { anchors.fill: parent } }");
}

void CloudTest::UseFolder(const fs::path& root) {
    options.cloudFile = root / "cloud.sqlite";
    options.dataDir = root / "phone";
    // Server() opens its file on first use and then keeps it, so the old one must go for the new
    // path to count.
    m_server.reset();
}

void CloudTest::StartDevice(std::string_view name) {
    // Swaps the last path component, so root/phone becomes root/tablet beside the same cloud file.
    options.dataDir.replace_filename(name);
    Start();
}

void CloudTest::MarkCrashPoint() const {
    // The first mark stands: Crash's own call keeps an earlier copy, until its rename uses that
    // up.
    if (!fs::exists(CrashPoint()))
        fs::copy(options.dataDir, CrashPoint(), fs::copy_options::recursive);
}

void CloudTest::Crash() {
    // Copied before Stop, so that whatever the shutdown writes is thrown away with the old folder.
    MarkCrashPoint();
    Stop();
    fs::remove_all(options.dataDir);
    fs::rename(CrashPoint(), options.dataDir);
    // The copy comes from a running app and may hold its lock.
    fs::remove(options.dataDir / "running.lock");
    Start();
}

void CloudTest::Fault(std::string_view command) {
    Platform::FaultInjector::Get().Run(command);
}

FirebaseError CloudTest::Connect() {
    FirebaseError error = Await(Manager().CheckDependencies());
    if (error == FirebaseError::NoError)
        error = Await(Manager().Init(FirebaseManager::StartOptions()));
    if (error == FirebaseError::NoError)
        UserDefault::SetBool(UserDefault::eKEY_BOOL::HAVE_ALREADY_RUN, true);
    return error;
}

FirebaseError CloudTest::Boot(const std::string& account) {
    if (const FirebaseError error = Connect(); error != FirebaseError::NoError)
        return error;
    // A user kept from an earlier start stays signed in, and `account` is then ignored.
    if (!Manager().user)
        Await(account.empty() ? Manager().ReqLoginWithAnonymous() : Manager().ReqSignInWithGoogle(TokenOf(account)));
    return Await(Manager().FetchUserInfo("login"));
}

void CloudTest::FinishGame() {
    Live().eventIds.Add(EventIds::Draw());
    ++Live().playCount;
    Live().SetMoney(Live().Money() + kWinnings);
}

RecordResult CloudTest::Play() const {
    FinishGame();
    return Commit();
}

RecordResult CloudTest::Link(const std::string& account) {
    const FirebaseUser linked = Await(Manager().ReqLinkWithGoogle(TokenOf(account))).value();
    return Await(Manager().MergeUserInfo(linked, "menu_link"));
}

void CloudTest::Choose(ResolveConflict choice) const {
    EXPECT_TRUE(driver.Tap(choice == ResolveConflict::UseLocal ? "useLocal" : "useRemote"));
    EXPECT_TRUE(driver.Tap("confirmChoice"));
    EXPECT_TRUE(driver.Tap("closeChoice"));
}

Platform::CloudServer& CloudTest::Server() {
    return m_server ? *m_server : m_server.emplace(options.cloudFile);
}

std::string CloudTest::TokenOf(const std::string& account, std::string_view provider) {
    return Server().accounts.IssueToken({std::string(provider), account, account, account + "@example.com"});
}

Platform::DataSnapshot CloudTest::InCloud(const std::string& path) {
    // Uses the same default options as Connect, hence the database that the app writes to.
    return Server().documents.Get(FirebaseManager::StartOptions().DatabaseUrl, path);
}

void CloudTest::PutInCloud(const std::string& path, const boost::json::value& value) {
    Server().documents.Put(FirebaseManager::StartOptions().DatabaseUrl, path, value);
}

// Needs a signed-in user, since Node() throws without one.
RemoteUserInfo CloudTest::CloudRecord() {
    RemoteUserInfo record;
    record.FromSnapShot(InCloud(Node()), false);
    return record;
}
