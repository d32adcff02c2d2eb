// Keeps the live player record and one user's cloud copy in agreement.
//
// The record is safe because of four rules. It is cached on the device before the cloud is asked anything. The
// operations take turns. A write replaces only the version that was read. And the object lives exactly as long as its
// user is signed in, so nothing that began for one user can touch the record of the next.
#pragma once

#include "online/RecordResult.h"
#include "online/record/LocalRecord.h"
#include "online/record/UserInfoCommitter.h"

class FirebaseManager;

class RecordSync : public Host::TaskOwner {
public:
    RecordSync(FirebaseManager& manager, Platform::Database& database, std::string userId);
    ~RecordSync();

    // Of the record, or of one of its children.
    std::string Path(std::string_view child = {}) const;

    Host::Task<RecordResult> Commit(std::string location);

    // A commit that also creates a new player, and readies a record taken from the cloud for play.
    Host::Task<RecordResult> Fetch(std::string location);

    // Claims the live record for this user. Until a commit or fetch has succeeded, restarts included, it may be
    // written even where the cloud has no record.
    void RememberMerge();
    // The same for the record of the user whom a link leaves. What the device held for this user is kept aside, and
    // stands for this user in the choice while it is ahead of their cloud copy. What the leaving user kept for the
    // record's next game goes with the record.
    void TakeOverLeavingUsersRecord(const LocalRecord::NextGameEntry& keptForTheNextGame);

    Host::Task<bool> TryMigration(std::string location, bool commitOnlyServer);

    // Removes the cloud copy and, if that works, the live record and its cache.
    Host::Task<> Remove();

private:
    enum class Purpose { Commit, Fetch };

    // A turn lasts as long as the object.
    using Turn = Host::TaskSource<>;
    Host::Task<Host::TaskStatus> WaitFor(const Turn& turn);

    // How the copy that the device held for this user before a link stands towards the cloud's.
    struct Settled {
        bool isEarlierKept = false;
        bool isChosen = false; // by the player, between the two
    };
    struct Decision {
        ResolveConflict resolve = ResolveConflict::ByPass;
        bool isChosen = false;
    };
    struct Resolved {
        RecordResult result;
        bool hasWritten = false; // or tried to
    };

    Host::Task<RecordResult> Reconcile(Purpose purpose, std::string location);
    Host::Task<RecordResult> ReconcileOnce(Purpose purpose, std::string location);
    static void TakeVersionOf(RemoteUserInfo& record, const RemoteUserInfo& ownWrite);
    Host::Task<Settled> SettleEarlier(LocalRecord::Earlier& earlier, const RemoteUserInfo& remote);
    Host::Task<RecordResult> ReconcileWithoutRemote(RecordVersion read);
    Host::Task<> WriteBackMended(RecordVersion read);
    Host::Task<Resolved> ResolveConflictProcess(RemoteUserInfo* remote, RecordVersion read, std::string location,
                                                bool isFromDevice);
    Host::Task<Decision> DetermineResolveConflict(const RemoteUserInfo* remote, std::string location);
    // Both are read after every wait, so they must outlive the dialogs.
    Host::Task<ResolveConflict> AskPlayer(const RemoteUserInfo& local, const RemoteUserInfo& remote);
    Host::Task<FirebaseError> CommitUserInfoToRemote(RecordVersion read);
    Host::Task<FirebaseError> CreateNewUser(RecordVersion read);
    Host::Task<bool> MigrationUserInfo();
    Host::Task<bool> CommitMigrated(Platform::DataSnapshot legacy);

    struct Migration {
        std::string location;
        bool commitOnlyServer = false;
    };

    FirebaseManager& m_manager;
    Platform::Database& m_database;
    std::string m_userId;
    UserInfoCommitter m_committer;
    Platform::Database::Subscription m_listening;
    Host::Task<> m_lastTurn = Host::Ready();
    // Asked for, and not yet known to be done or needless. Every start asks anew, so it need not be stored.
    std::optional<Migration> m_owedMigration;
};
