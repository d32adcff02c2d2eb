// The game's one door to the cloud: the connection, the signed-in user and that user's player record.
// Its operations run to their end even if whoever asked for them is gone.
#pragma once

#include "engine/Multicast.h"
#include "framework/Singleton.h"
#include "online/RecordResult.h"
#include "platform/Cloud.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class RecordSync;
class RemoteUserInfo;

using FirebaseUser = Platform::AuthUser;

class FirebaseManager : public Vosk::SingletonMono<FirebaseManager> {
public:
    using UserTask = Host::Task<std::optional<FirebaseUser>>;

    struct EmailLookup {
        bool exists = true;
        std::string providerId;
    };

    static constexpr std::string_view PLAYGAMES_PROVIDER_ID = Platform::kPlayGamesProviderId;
    static constexpr std::string_view GOOGLE_PROVIDER_ID = Platform::kGoogleProviderId;

    FirebaseManager();
    ~FirebaseManager() override;

    // Start-up, in this order. Init gives NetworkError on a first start without a network, and throws when a read
    // fails; called again, it goes on from where it stopped.
    Host::Task<FirebaseError> CheckDependencies();
    Host::Task<FirebaseError> Init(Platform::CloudAppOptions options);

    // How long Init gives the connection to settle, on top of its reads.
    static constexpr double kConnectSeconds = 1;

    // What Init takes for the running edition and environment.
    static Platform::CloudAppOptions StartOptions();

    bool CheckFirebaseInstances() const;
    bool CheckUserLogin() const;
    // Binds the authentication's current user, and with that user the player record.
    void CheckUserInfo();

    bool isConnected() const { return m_isConnected; }
    static std::int64_t serverTimeOffset();
    // Unix milliseconds on the server's clock.
    static std::int64_t estimatedServerTime();
    static std::int64_t estimatedServerTimeAsSec() { return estimatedServerTime() / 1000; }

    // One read of "services/<child>": none before Init, and a throw when it fails.
    Host::Task<std::optional<Platform::DataSnapshot>> ReqServiceInfo(std::string child);
    // Applies the cloud's service configuration over the shipped one.
    Host::Task<FirebaseError> GetRemoteServicesData();
    Host::Task<> GetReferenceValueAsyncOnMainThread(std::string path,
                                                    std::function<void(const Platform::DataSnapshot&)> callback);

    // Makes the push topic follow the record's consent.
    void NotifySetPushNotification();

    static void LogException(const std::exception& exception);
    static Platform::Database* DebugDatabase() { return nullptr; }

    // Each gives the user who is signed in afterwards, or none before Init. The guest and games-service sign-ins throw
    // the platform's own failure, the others a VoskFirebaseException; VoskFirebaseException::From takes both.
    UserTask ReqLoginWithAnonymous();
    UserTask ReqSignInWithGoogle(std::string idToken);
    UserTask ReqSignInWithPlayGames(std::string authCode);
    // Creates the account.
    UserTask ReqSignInWithEmailAndPassword(std::string email, std::string password);
    UserTask ReqLoginWithEmailAndPassword(std::string email, std::string password);
    // Switches to the account's own user if it has one already. Follow it with MergeUserInfo.
    UserTask ReqLinkWithGoogle(std::string idToken);
    UserTask ReqLinkWithPlayGames(std::string authCode);

    static bool IsVerifyMailFormat(std::string_view email);
    Host::Task<EmailLookup> CheckEmailExist(std::string email);

    std::optional<Platform::ProviderEntry> GetProviderData(std::string_view providerId) const;
    bool CheckProvider(std::string_view providerId) const { return GetProviderData(providerId).has_value(); }
    std::string GetProviderEmail(std::string_view providerId) const;
    void DebugProviderData() const;

    // Removes the record, then the user. True when both are gone.
    Host::Task<bool> DeleteUser();
    void SignOut();

    // The record operations wait their turn, and report failure in their result. `location` names the caller for the
    // conflict analytics. After UseRemote the live record is another one, so the game in progress is void.
    Host::Task<FirebaseError> FetchUserInfo(std::string location);
    Host::Task<RecordResult> CommitIfUserInfo(std::string location);
    Host::Task<RecordResult> MergeUserInfo(FirebaseUser changeAuth, std::string location);
    Host::Task<RecordResult> MergeUserInfo(const RemoteUserInfo& mergeFrom, std::string location);

    // Gives the record the device's consent flags.
    Host::Task<> GetSyncPolicyTerms();

    // Keeps the live record on the device, unless it is empty or nobody is signed in.
    void SaveLocalCahcedUserInfo();
    // Keeps it a last time and lets go of it for the rest of the run: whatever the live record holds from then on is
    // neither committed nor cached.
    void DetachRecord();

    // Adopts the user whom the game's earlier installation left signed in.
    bool FindOldUserInfo();
    // The user's record in the earlier installation's database; none when it cannot be read.
    Host::Task<std::optional<Platform::DataSnapshot>> FindOldUserInfoAsync(std::string userId);
    // True when it gave a user without a record their earlier one. A migration that fails is tried again before a new
    // player would be created.
    Host::Task<bool> TryMigrationUserInfo(std::string location, bool commitOnlyServer);

    // One read of a child of the record: none while nobody is signed in, and a throw when it fails.
    Host::Task<std::optional<Platform::DataSnapshot>> ReqUserInfo(std::string userInfoPath);
    Host::Task<bool> ReqSetMoney(std::int64_t money);
    Host::Task<bool> ReqAddMoney(std::int64_t money);
    Host::Task<std::int64_t> ReqUserMoney();

    std::optional<FirebaseUser> user;

    // For the analytics: the player's choice between the local and the cloud record, and a record that was migrated.
    Gostop::Multicast<ResolveConflict, const RemoteUserInfo&, const RemoteUserInfo&, const std::string&>
        conflictResolved;
    Gostop::Multicast<const std::string&, const RemoteUserInfo&> migrated;
    // A copy of the record that no later choice loses unseen: the cloud's, as read or as written, or the one that the
    // player chose.
    Gostop::Multicast<const RemoteUserInfo&> recordSettled;

private:
    void OnCreateInstance() override;
    void OnPause(bool isPaused) override;

    void CreateFirebaseInstances(const Platform::CloudAppOptions& options);
    void AttachListeners();
    Host::Task<> AwaitConnection();
    void OnConnectedChanged(const Platform::ValueChange& change);
    static void OnServerTimeOffsetValue(const Platform::ValueChange& change);
    static void OnServicesDataChanged(const Platform::ValueChange& change);

    std::optional<FirebaseUser> CurrentUser() const { return m_auth ? m_auth->CurrentUser() : std::nullopt; }
    bool NeedsSignIn(std::string_view operation) const;
    // Each sign-in has its turn, counted from 1 in the order asked.
    using SignIn = std::function<UserTask(int turn)>;
    UserTask OneSignInAtATime(SignIn signIn);
    UserTask InTurn(std::optional<UserTask> earlier, double earlierGivenUpAt, int turn, SignIn signIn);
    std::optional<FirebaseUser> BindSignedIn(int turn);
    UserTask LoginWithAnonymous(int turn);
    UserTask SignInWithGoogle(std::string idToken, int turn);
    bool CanLink(std::string_view operation) const;
    void Bind(const FirebaseUser& signedIn);
    std::optional<FirebaseUser> BindCurrentUser();
    UserTask SwitchToOwnerOf(std::string idToken);
    void FinishInterruptedSwitch();

    RecordSync& Record() const;
    Host::Task<RecordResult> Outcome(Host::Task<RecordResult> operation);
    Host::Task<RecordResult> _fetchUserInfo(bool overwriteRemote, std::string location);
    Host::Task<RecordResult> Merge(std::string location);

    bool m_isDependecyChecked = false;
    bool m_isStarted = false;
    Platform::CloudApp* m_app = nullptr;
    Platform::Auth* m_auth = nullptr;
    Platform::Database* m_database = nullptr;
    std::vector<Platform::Database::Subscription> m_listeners;
    bool m_isConnected = false;
    bool m_isRecordDetached = false;
    std::optional<UserTask> m_signingIn;
    double m_signingInGivenUpAt = 0; // On the clock, when whoever asked for it stops waiting.
    int m_signInsAsked = 0;
    int m_standingSignIn = 0;             // The turn of the sign-in that was bound last.
    std::unique_ptr<RecordSync> m_record; // Of the bound user.
};
