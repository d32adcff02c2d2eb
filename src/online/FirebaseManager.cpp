// Start-up, the connection and the service configuration. Accounts and the record have files of their own.
#include "online/FirebaseManager.h"

#include "Game/Data/DataSnapshotExtesion.h"
#include "Game/Data/GameData.h"
#include "Game/Data/ServerTime.h"
#include "framework/environment/ProjectSetting.h"
#include "framework/store/UserDefault.h"
#include "host/App.h"
#include "host/Clock.h"
#include "online/CloudRead.h"
#include "online/LoggedTask.h"
#include "online/record/RecordSync.h"
#include "platform/CrashReporter.h"
#include "platform/Reachability.h"
#include "platform/Services.h"

using Platform::DataSnapshot;
using Platform::Services;

namespace {

// Brings the cloud up in steps that build on one another: the dependency check, then Init, which
// creates the app, the authentication and the database, attaches the listeners, waits for the
// connection, and after that binds the user and tries the migration. Later calls go through the
// three pointers kept here and test them first. The listeners feed the connection flag and the
// server's time offset as values arrive. The service configuration is applied separately, when
// GetRemoteServicesData is called.
constexpr const char* kServicesPath = "services";
constexpr const char* kNoApp = "Firebase app is not created";
constexpr const char* kNoAuth = "Firebase Auth is not created";
constexpr const char* kNoDatabase = "Firebase Database is not created";

// The database's time to connect before its connection flag is believed.

// Without the copies that an earlier start left on the device, nothing works offline.
bool IsFirstStartOffline() {
    // Offline alone does not stop the start. With no network but HAVE_ALREADY_RUN set this gives
    // false, and Init goes on with what the device holds; with a network the flag makes no
    // difference.
    const bool networkOn = Services::Get().reachability->Current() != Platform::NetworkReachability::NotReachable;
    const bool alreadyRun = UserDefault::GetBool(UserDefault::eKEY_BOOL::HAVE_ALREADY_RUN);
    Debug::LogDebug("networkOn={} alreadyRun={}", networkOn, alreadyRun);
    return !networkOn && !alreadyRun;
}

} // namespace

FirebaseManager::FirebaseManager() = default;

FirebaseManager::~FirebaseManager() {
    // A destructor's body runs before the members are destroyed, so the record and the listeners
    // still exist at this point.
    Tasks().Close();
}

void FirebaseManager::OnCreateInstance() {
    // The source may be asked after this object is gone; QPointer is null by then and the answer
    // is an empty id. It reads user afresh at each call, so assigning user is enough to change
    // whose id is given, and Bind and FinishInterruptedSwitch depend on that.
    UserDefault::SetUserIdSource([self = QPointer(this)] { return self && self->user ? self->user->UserId : ""; });
    connect(&Host::App::Instance(), &Host::App::quitting, this, &FirebaseManager::SaveLocalCahcedUserInfo);
}

void FirebaseManager::OnPause(bool isPaused) {
    // Saves on the way into the pause, because a mobile system may end a paused app without the
    // quitting signal.
    if (isPaused)
        SaveLocalCahcedUserInfo();
}

Host::Task<FirebaseError> FirebaseManager::CheckDependencies() {
    Debug::LogVerb("Create Start");
    if (!m_isDependecyChecked) {
        const auto check = Services::Get().cloud->CheckAndFixDependencies();
        // Result is read after Succeeds has said yes. Just a passed check is remembered, so after
        // a failed one the next call checks again.
        m_isDependecyChecked = co_await Succeeds(check) && check.Result();
    }
    co_return m_isDependecyChecked ? FirebaseError::NoError : FirebaseError::ServiceError;
}

Host::Task<FirebaseError> FirebaseManager::Init(Platform::CloudAppOptions options) {
    Debug::LogVerb("Init Start");
    if (!m_isDependecyChecked || m_isStarted) {
        Debug::LogError(m_isStarted ? "Firebaseapp is already inited" : "Run CheckDepdencies before Init");
        co_return FirebaseError::ServiceError;
    }
    // A repeated Init, for example after NetworkError, finds m_app set and skips this block;
    // otherwise the listeners would be attached twice.
    if (!m_app) {
        try {
            CreateFirebaseInstances(options);
        } catch (const std::exception& failure) {
            Debug::LogDebug("Firebase Init App Option Exception {}", failure.what());
            Debug::LogException(failure);
            co_return FirebaseError::ServiceError;
        }
        AttachListeners();
    }
    if (IsFirstStartOffline())
        co_return FirebaseError::NetworkError;

    co_await AwaitConnection();
    // Has to come before CheckUserInfo: it loads the guest's record from the device before the new
    // owner is bound. CheckUserInfo then finds that owner already bound and just refreshes user.
    FinishInterruptedSwitch();
    CheckUserInfo();
    // The answer is not looked at. With nobody signed in there is no record, the migration gives
    // false at once, and Init still succeeds.
    co_await TryMigrationUserInfo("login", false);
    m_isStarted = true;
    co_return FirebaseError::NoError;
}

Platform::CloudAppOptions FirebaseManager::StartOptions() {
    const ZPH_Environment& environment = ZPH_Environment::Instance();
    const auto& setting = Vosk::ProjectSetting::Instance().firebaseSetting;
    return {.ApiKey = ZPH_Environment::isiOS() ? environment.iOSAPIKey : environment.AndroidAPIKey,
            .AppId = setting.AppId(),
            .ProjectId = environment.ProjectID,
            .DatabaseUrl = setting.DBURL()};
}

// Keeps all three instances or none.
void FirebaseManager::CreateFirebaseInstances(const Platform::CloudAppOptions& options) {
    Platform::CloudApp* app = Services::Get().cloud->CreateApp(options);
    Debug::Assert(app, kNoApp);
    Platform::Auth* auth = app->GetAuth();
    Debug::Assert(auth, kNoAuth);
    Platform::Database* database = app->GetDatabase(options.DatabaseUrl);
    Debug::Assert(database, kNoDatabase);

    // Firebase accepts this setting only before the database is first used, so it stands ahead of
    // the listeners and reads.
    database->EnablePersistence();
    // Init takes a set m_app as proof that this step was completed. The members are therefore
    // assigned last: an exception further up leaves m_app null, and the next Init creates the
    // instances again.
    m_app = app;
    m_auth = auth;
    m_database = database;
}

void FirebaseManager::AttachListeners() {
    Debug::LogDebug("Firebase Init -1");
    m_listeners.push_back(m_database->Listen(Platform::kServerTimeOffsetPath, &OnServerTimeOffsetValue));
    Debug::LogDebug("Firebase Init -2");
    m_listeners.push_back(
        m_database->Listen(Platform::kConnectedPath, std::bind_front(&FirebaseManager::OnConnectedChanged, this)));
    Debug::LogDebug("Firebase Init -3");
    m_database->KeepSynced(kServicesPath);
    m_listeners.push_back(m_database->Listen(kServicesPath, &OnServicesDataChanged));
}

Host::Task<> FirebaseManager::AwaitConnection() {
    co_await ReadCloud(m_database, kServicesPath);
    co_await Host::Delay(kConnectSeconds);
    Debug::LogDebug("Firebase Init -5");
    // The value read is dropped. The flag logged below is the one that OnConnectedChanged stores,
    // and a false one does not stop Init.
    co_await ReadCloud(m_database, Platform::kConnectedPath);
    Debug::LogDebug("Conneected {}", m_isConnected);
}

bool FirebaseManager::CheckFirebaseInstances() const {
    // Names the first one missing, in the order of creation. They are tested one by one because
    // FindOldUserInfo can set m_auth on its own.
    const char* missing = !m_app ? kNoApp : !m_auth ? kNoAuth : !m_database ? kNoDatabase : nullptr;
    if (missing)
        Debug::LogError(missing);
    return !missing;
}

void FirebaseManager::OnConnectedChanged(const Platform::ValueChange& change) {
    if (change.error)
        return Debug::LogError(change.error->what());
    m_isConnected = FirebaseUtils::GetBool(change.snapshot);
    Debug::LogVerb("Firebase db Connectivity: {}", m_isConnected);
}

void FirebaseManager::OnServerTimeOffsetValue(const Platform::ValueChange& change) {
    if (change.error)
        return Debug::LogError(change.error->what());
    // Reached with a good value; after an error the offset set earlier stays in use.
    ServerTime::SetOffset(FirebaseUtils::GetLong(change.snapshot));
    Debug::LogVerb("ServerTimeOffset value {}", serverTimeOffset());
}

// Only the boot decides whether the cloud's configuration replaces the shipped one.
void FirebaseManager::OnServicesDataChanged(const Platform::ValueChange& change) {
    if (change.error)
        Debug::LogError("OnServicesDataChanged : {}", change.error->what());
    else
        Debug::LogVerb("ServiceRef :: {}", change.snapshot.GetRawJsonValue());
}

std::int64_t FirebaseManager::serverTimeOffset() {
    return ServerTime::Offset();
}

std::int64_t FirebaseManager::estimatedServerTime() {
    return ServerTime::Now();
}

Host::Task<std::optional<DataSnapshot>> FirebaseManager::ReqServiceInfo(std::string child) {
    if (!CheckFirebaseInstances())
        co_return std::nullopt;
    co_return co_await Logged(ReadCloud(m_database, fmt::format("{}/{}", kServicesPath, child)));
}

Host::Task<FirebaseError> FirebaseManager::GetRemoteServicesData() {
    GameServiceData& configuration = GameData::ServiceData();
    Debug::LogDebug("FirebaseManager - GetRemoteServicesData Prev :: {}",
                    configuration.AppUpdateVersion.VersionString());
    try {
        Debug::Assert(m_database, kNoDatabase);
        const DataSnapshot services = co_await ReadCloud(m_database, kServicesPath);
        // as_object throws when the value is not a JSON object. That happens before parsing
        // starts, so the configuration in use is untouched and the caller gets ServiceError.
        configuration.ParseFromJson(services.Value().as_object());
        co_return FirebaseError::NoError;
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
    co_return FirebaseError::ServiceError;
}

Host::Task<> FirebaseManager::GetReferenceValueAsyncOnMainThread(std::string path,
                                                                 std::function<void(const DataSnapshot&)> callback) {
    Debug::Assert(m_database, kNoDatabase);
    m_database->KeepSynced(path);
    // When the read throws, the callback is not called and the exception goes to whoever awaits
    // the task.
    callback(co_await Logged(ReadCloud(m_database, path)));
}

void FirebaseManager::NotifySetPushNotification() {
    const RemoteUserInfo& record = GameData::UserInfo();
    if (record.IsEmpty())
        return Debug::LogError("Fail to set push notification for no userinfo");
    GameData::AppTrackingEventPublisher().PublishSetPushNotification();
    // A project name of "Demo" gives "Zph_Demo_live_aos". The last two parts are fixed, so the
    // topic does not vary with the platform.
    const std::string topic = fmt::format("Zph_{0}_{1}_{2}", ZPH_Environment::ProjectName(), "live", "aos");
    Services::Get().cloud->SetPushTopicSubscribed(topic, record.pushNotificationEnabled);
}

void FirebaseManager::LogException(const std::exception& exception) {
    Services::Get().crashReporter->LogException(exception);
}
