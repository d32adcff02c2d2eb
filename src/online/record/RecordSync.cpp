#include "online/record/RecordSync.h"

#include "Game/Data/GameData.h"
#include "Game/Data/ServerTime.h"
#include "framework/log/Debug.h"
#include "framework/popup/global/GlobalPopup.h"
#include "host/PlatformLog.h"
#include "online/CloudRead.h"
#include "online/FirebaseManager.h"
#include "online/dialogs/ResolvePopups.h"
#include "online/record/LegacyRecord.h"
#include "online/record/LocalRecord.h"
#include "online/record/MendedNode.h"

#include <limits>

using Platform::DataSnapshot;

namespace {

constexpr const char* kFirstNickName = "나";

// A reconciliation starts again when the cloud copy changes under it. Another device cannot keep that up for long.
constexpr int kMostRounds = 4;
constexpr FirebaseError kStartAgain = FirebaseError::Conflict;

RemoteUserInfo& Live() {
    return GameData::UserInfo();
}

void Adopt(const RemoteUserInfo& record) {
    Live().CopyFrom(record);
    LocalRecord::Replaced();
    LocalRecord::Taken();
}

void OnUserRefChanged(const Platform::ValueChange& change) {
    if (change.error)
        Debug::LogError("OnUserRefChanged : {}", change.error->what());
    else
        Debug::LogVerb("UserRef {}", change.snapshot.GetRawJsonValue());
}

// Where neither date can be read, the winner keeps the text it has.
std::string KeptRegisterDate(const RemoteUserInfo& winner, const RemoteUserInfo& loser) {
    const std::string earliest = ServerTime::GetEarlyDate(winner.registerDate, loser.registerDate);
    return !earliest.empty() ? earliest : !winner.registerDate.empty() ? winner.registerDate : loser.registerDate;
}

std::int64_t NextCounter(std::int64_t counter) {
    return counter < 0 || counter == std::numeric_limits<std::int64_t>::max() ? 0 : counter + 1;
}

// Which of the two copies has grown from the other, as the writes that each includes tell.
enum class Ancestry {
    Unknown, // A copy comes from an earlier build, or neither holds a write that the other lacks.
    DeviceIncludesCloud,
    CloudIncludesDevice, // and the device has played nothing since its last write
    Apart,               // each holds games that the other lacks
};
BOOST_DESCRIBE_ENUM(Ancestry, Unknown, DeviceIncludesCloud, CloudIncludesDevice, Apart)

// `device` is a copy that the device holds, with `hasChanges` since its last write; `isCloudOwnContent` where the
// cloud's copy holds the content of its last write that reached the cloud or of the record it last took.
Ancestry AncestryOf(const RemoteUserInfo& device, const RemoteUserInfo& remote, bool hasChanges,
                    bool isCloudOwnContent) {
    const DeviceWrites& local = device.deviceWrites;
    if (local.IsEmpty() || remote.deviceWrites.IsEmpty() || local == remote.deviceWrites)
        return Ancestry::Unknown;
    if (local.Includes(remote.deviceWrites))
        return Ancestry::DeviceIncludesCloud;
    if (remote.deviceWrites.Includes(local) && !hasChanges)
        return Ancestry::CloudIncludesDevice;
    // Another device chose this one's record over its own and wrote it back: the lists differ, but the cloud holds no
    // game that this device lacks.
    return isCloudOwnContent ? Ancestry::DeviceIncludesCloud : Ancestry::Apart;
}

RemoteUserInfo NewPlayersRecord() {
    RemoteUserInfo record;
    record.nickName = kFirstNickName;
    record.SetMoney(GameData::ServiceData().WelcomeMoney);
    record.SetPoint(GameData::ServiceData().WelcomePoint);
    record.SetOtherMoney(-1);
    record.commitTimestamp = ServerTime::Now();
    record.registerDate = ServerTime::ToRemoteTimeString(record.commitTimestamp);
    record.policyTerms = GameData::localPolicyTermsData().LocalPolicyTerms();
    record.pushNotificationEnabled = GameData::localPolicyTermsData().LocalPushNotificationEnabled();
    return record;
}

// The cloud copy may have been written on a result screen, with one side bankrupt, and on another day.
void ReadyForPlay() {
    if (Live().Money() <= 0) {
        Live().SetMoney(GameData::ServiceData().ReviveNormalMoney());
        GameData::AppTrackingEventPublisher().PublishRefill("bankrupt");
    }
    if (Live().OtherMoney() == 0)
        GameData::LevelUp();
    Live().recordUserInfo.CheckToday();
}

} // namespace

RecordSync::RecordSync(FirebaseManager& manager, Platform::Database& database, std::string userId)
    : m_manager(manager), m_database(database), m_userId(std::move(userId)), m_committer(database, Path()) {
    Debug::LogVerb("CheckUserInfo - Reference : {}", Path());
    database.KeepSynced(Path());
    m_listening = database.Listen(Path(), &OnUserRefChanged);
}

RecordSync::~RecordSync() {
    Tasks().Close();
}

std::string RecordSync::Path(std::string_view child) const {
    return fmt::format("users/{}{}{}", m_userId, child.empty() ? "" : "/", child);
}

Host::Task<Host::TaskStatus> RecordSync::WaitFor(const Turn& turn) {
    return Host::Settled(std::exchange(m_lastTurn, turn.GetTask()));
}

Host::Task<RecordResult> RecordSync::Commit(std::string location) {
    const Turn turn;
    co_await WaitFor(turn);
    co_return co_await Reconcile(Purpose::Commit, location);
}

Host::Task<RecordResult> RecordSync::Fetch(std::string location) {
    const Turn turn;
    co_await WaitFor(turn);
    Debug::LogDebug("#_fetchUserInfo #2 userRef: {}", Path());
    const RecordResult result = co_await Reconcile(Purpose::Fetch, location);
    if (result.resolve == ResolveConflict::UseRemote)
        ReadyForPlay();
    co_return result;
}

// The mark goes first: a cache without it, over a missing node, would look like a deleted player.
void RecordSync::RememberMerge() {
    LocalRecord::SetMergePending(true);
    // Its writes were another user's, so it is set against this user's copy by its version and content alone.
    Live().deviceWrites = {};
    if (!Live().IsEmpty())
        LocalRecord::Save();
}

void RecordSync::TakeOverLeavingUsersRecord(const std::string& keptForTheNextGame) {
    LocalRecord::KeepEarlier();
    LocalRecord::KeepForTheNextGame(keptForTheNextGame);
    RememberMerge();
}

Host::Task<> RecordSync::Remove() {
    const Turn turn;
    co_await WaitFor(turn);
    m_listening.reset();
    co_await m_database.Write(Path(), nullptr);
    Adopt(RemoteUserInfo());
    LocalRecord::SetMergePending(false);
    LocalRecord::DropEarlier();
}

Host::Task<RecordResult> RecordSync::Reconcile(Purpose purpose, std::string location) {
    if (Live().IsEmpty()) {
        LocalRecord::Load();
        Debug::LogDebug("#_fetchUserInfo #3 LoadLocalCachedUserInfo {}", Live().ToJson());
    }
    RecordResult result{kStartAgain};
    for (int round = 0; round < kMostRounds && result.error == kStartAgain; ++round)
        result = co_await ReconcileOnce(purpose, location);

    if (result.error == kStartAgain)
        result.error = FirebaseError::ServiceError;
    if (result.error == FirebaseError::NoError) {
        LocalRecord::SetMergePending(false);
        LocalRecord::DropEarlier();
    }
    co_return result;
}

Host::Task<RecordResult> RecordSync::ReconcileOnce(Purpose purpose, std::string location) {
    const std::optional<DataSnapshot> node = co_await TryReadCloud(&m_database, Path());
    if (!node)
        co_return RecordResult{FirebaseError::ServiceError};
    RemoteUserInfo remote;
    // What cannot be read is taken from the device's record, so that it changes nothing in the comparison.
    const bool isMended = !remote.FromSnapShot(*node, true, Live().IsEmpty() ? NewPlayersRecord() : Live()).empty();
    Debug::LogDebug("#_fetchUserInfo #4 userInfoAtRemote {}", node->GetRawJsonValue());
    if (isMended)
        MendedNode::Keep(*node);
    const RecordVersion read = node->Exists() ? RecordVersion::Of(remote) : RecordVersion{};
    if (node->Exists())
        Host::Guarded([&] { m_manager.recordSettled(remote); });

    if (node->ChildrenCount() > 0)
        m_owedMigration.reset();
    if (!Live().IsEmpty() && LocalRecord::IsOwnWrite(remote))
        TakeVersionOf(Live(), remote);
    // Games that this user played here before a link brought another record must not give way unasked.
    RemoteUserInfo earlier = LocalRecord::IsMergePending() ? LocalRecord::ReadEarlier() : RemoteUserInfo();
    const bool isEarlierAhead = co_await IsEarlierAhead(earlier, remote);
    if (isEarlierAhead) {
        // It includes what the cloud's copy held, or was chosen over it.
        earlier.deviceWrites.Merge(remote.deviceWrites);
        remote.CopyFrom(earlier);
    } else if (remote.IsEmpty() && (purpose == Purpose::Fetch || !Live().IsEmpty()))
        co_return co_await ReconcileWithoutRemote(read);
    Debug::LogDebug("#_fetchUserInfo #6 before ResolveConflictProcess");
    RecordResult result = co_await ResolveConflictProcess(&remote, read, location, isEarlierAhead);
    if (isMended && !isEarlierAhead && result.error == FirebaseError::NoError &&
        result.resolve != ResolveConflict::UseLocal)
        co_await WriteBackMended(read);
    co_return result;
}

// The cloud's copy is mended too, so that no device reads its damage again. Until that write lands, the next commit
// carries the mending along, so its failure fails nothing.
Host::Task<> RecordSync::WriteBackMended(RecordVersion read) {
    if (const FirebaseError error = co_await CommitUserInfoToRemote(read); error != FirebaseError::NoError)
        Debug::LogWarn("The mended record is not yet in the cloud: {}", error);
}

// The device's record plays on from its own write, wherever that write has been.
void RecordSync::TakeVersionOf(RemoteUserInfo& record, const RemoteUserInfo& ownWrite) {
    Debug::LogDebug("The cloud holds this device's write {} of {}", ownWrite.commitCounter, ownWrite.commitTimestamp);
    // The version and the forgotten writes are saved as one: a record between the two would rival its own write.
    if (&record == &Live())
        return LocalRecord::TakeVersion(ownWrite);
    record.commitCounter = ownWrite.commitCounter;
    record.commitTimestamp = ownWrite.commitTimestamp;
}

// The account's two copies, what the device held for this user and the cloud's, are settled before the guest's
// record is set against the one that stands: the device's stands where the cloud has no record or where it includes
// the cloud's, and the player chooses where each holds games that the other lacks. So no record is overwritten that
// the player did not see in a choice.
Host::Task<bool> RecordSync::IsEarlierAhead(RemoteUserInfo& earlier, const RemoteUserInfo& remote) {
    if (earlier.IsEmpty())
        co_return false;
    if (LocalRecord::IsEarliersOwnWrite(remote))
        TakeVersionOf(earlier, remote);
    if (remote.IsEmpty())
        co_return true;
    const RemoteUserInfoCompare comparison = earlier.CompareTo(remote);
    switch (AncestryOf(earlier, remote, LocalRecord::HasEarlierChangesSinceWrite(earlier),
                       LocalRecord::IsEarliersLandedContent(remote))) {
    case Ancestry::DeviceIncludesCloud: co_return comparison != RemoteUserInfoCompare::Identical;
    case Ancestry::CloudIncludesDevice: co_return false;
    case Ancestry::Apart: break;
    case Ancestry::Unknown:
        if (comparison == RemoteUserInfoCompare::Changed)
            co_return true;
        // Games sent and never confirmed, or played since the last write, are games that the cloud may lack.
        if (comparison != RemoteUserInfoCompare::Conflict ||
            !(LocalRecord::HasEarlierUnconfirmedWrites() || LocalRecord::HasEarlierChangesSinceWrite(earlier)))
            co_return false;
    }
    co_return co_await AskPlayer(earlier, remote) == ResolveConflict::UseLocal;
}

// Whatever the device holds stands where the cloud has no record; only an empty one gives way to a new player.
Host::Task<RecordResult> RecordSync::ReconcileWithoutRemote(RecordVersion read) {
    const RecordResult failure{FirebaseError::ServiceError,
                               Live().IsEmpty() ? ResolveConflict::ByPass : ResolveConflict::UseLocal};
    // Whatever is written to the node bars the migration for good, so that comes first.
    if (m_owedMigration) {
        co_await MigrationUserInfo();
        co_return m_owedMigration ? failure : RecordResult{kStartAgain};
    }
    if (Live().IsEmpty()) {
        Debug::LogDebug("#_fetchUserInfo #5 userInfoAtRemote IsEmpty and GameData.UserInfo IsEmpty ");
        co_return RecordResult{co_await CreateNewUser(read)};
    }
    Debug::LogDebug("#_fetchUserInfo #5-1 Local Info Force Commit");
    co_return RecordResult{co_await CommitUserInfoToRemote(read), ResolveConflict::UseLocal};
}

// A remote side that comes from the device has yet to reach the cloud, whose version `read` is.
Host::Task<RecordResult> RecordSync::ResolveConflictProcess(RemoteUserInfo* remote, RecordVersion read,
                                                            std::string location, bool isFromDevice) {
    RecordResult result{.resolve = co_await DetermineResolveConflict(remote, location)};
    if (result.resolve == ResolveConflict::UseLocal) {
        Live().registerDate = KeptRegisterDate(Live(), *remote);
        Live().deviceWrites.Merge(remote->deviceWrites);
        // The record that lost stays lost: were this write late, the next commit would otherwise ask again.
        Live().commitCounter = read.counter;
        Live().commitTimestamp = read.timestamp;
        result.error = co_await CommitUserInfoToRemote(read);
    } else if (result.resolve == ResolveConflict::UseRemote) {
        remote->registerDate = KeptRegisterDate(*remote, Live());
        const DeviceWrites cloudsWrites = remote->deviceWrites;
        // The record that lost is included, so that no device asks about its games again.
        remote->deviceWrites.Merge(Live().deviceWrites);
        Adopt(*remote);
        if (isFromDevice) {
            LocalRecord::DropEarlier();
            result.error = co_await CommitUserInfoToRemote(read);
        } else if (remote->deviceWrites != cloudsWrites) {
            // If this fails, the next commit writes it: the device's copy now includes the cloud's.
            co_await CommitUserInfoToRemote(read);
        }
    }
    co_return result;
}

Host::Task<ResolveConflict> RecordSync::DetermineResolveConflict(const RemoteUserInfo* remote, std::string location) {
    if (Live().IsEmpty()) {
        Debug::LogDebug("Resolve as Remote for empty local");
        co_return ResolveConflict::UseRemote;
    }
    const Ancestry ancestry =
        AncestryOf(Live(), *remote, LocalRecord::HasChangesSinceWrite(), LocalRecord::IsLandedContent(*remote));
    const RemoteUserInfoCompare comparison = Live().CompareTo(*remote);
    Debug::LogDebug("Compare between Local & Remote => {}, {}.", comparison, ancestry);
    switch (ancestry) {
    case Ancestry::DeviceIncludesCloud: co_return ResolveConflict::UseLocal;
    case Ancestry::CloudIncludesDevice: co_return ResolveConflict::UseRemote;
    case Ancestry::Apart: break; // even where the two came to the same content by other games
    case Ancestry::Unknown:
        switch (comparison) {
        case RemoteUserInfoCompare::Identical:
            if (LocalRecord::HasChangesSinceWrite())
                LocalRecord::Taken();
            co_return ResolveConflict::ByPass;
        case RemoteUserInfoCompare::Comparable: co_return ResolveConflict::UseRemote;
        case RemoteUserInfoCompare::Changed: co_return ResolveConflict::UseLocal;
        case RemoteUserInfoCompare::Conflict: break;
        }
    }
    const ResolveConflict choice = co_await AskPlayer(Live(), *remote);
    Host::Guarded([&] { m_manager.conflictResolved(choice, Live(), *remote, location); });
    Debug::LogDebug("Resolve as {} by user", choice);
    co_return choice;
}

Host::Task<ResolveConflict> RecordSync::AskPlayer(const RemoteUserInfo& local, const RemoteUserInfo& remote) {
    Debug::LogVerb("** Coflicts  ******");
    for (const RemoteUserInfo* side : {&local, &remote})
        Debug::LogVerb("{} / {}", side->commitCounter, ServerTime::ToRemoteTimeString(side->commitTimestamp));
    for (;;) {
        Debug::LogVerb("User ID : {}", m_userId);
        LocalRecord::Save();
        const ResolveConflict choice = co_await GlobalPopup::ResolveConflictPopup<ResolveConflictPopup>(local, remote);
        if (choice == ResolveConflict::ByPass)
            continue;
        const RemoteUserInfo& chosen = choice == ResolveConflict::UseLocal ? local : remote;
        if (co_await GlobalPopup::ResolveCheckPopup<ResolveCheckPopup>(choice, chosen) == POPUP_BUTTON_TYPE::OK) {
            Host::Guarded([&] { m_manager.recordSettled(chosen); });
            co_await GlobalPopup::ResolveCompletePopup<ResolveCompletePopup>(choice, chosen);
            co_return choice;
        }
    }
}

// Play goes on while the write travels, so the live record takes nothing from it but the version.
Host::Task<FirebaseError> RecordSync::CommitUserInfoToRemote(RecordVersion read) {
    RemoteUserInfo next;
    next.CopyFrom(Live());
    next.commitTimestamp = ServerTime::Now();
    next.commitCounter = NextCounter(next.commitCounter);
    next.deviceWrites.Set(LocalRecord::DeviceId(), LocalRecord::NextWriteNumber());
    Live().deviceWrites = next.deviceWrites;

    // Noted before it is sent, with the record: it may arrive after the app is gone.
    LocalRecord::RememberWrite(next);
    const FirebaseError error = co_await m_committer.CommitForce(next, read);
    if (error == FirebaseError::NoError) {
        TakeVersionOf(Live(), next);
        Host::Guarded([&] { m_manager.recordSettled(next); });
    } else if (m_committer.IsLastWriteLost())
        LocalRecord::ForgetWrite(next);
    co_return error;
}

Host::Task<FirebaseError> RecordSync::CreateNewUser(RecordVersion read) {
    Debug::LogDebug("#CreateNewUser");
    Debug::LogDebug("NEW USER");
    RemoteUserInfo record = NewPlayersRecord();
    record.deviceWrites.Set(LocalRecord::DeviceId(), 1);
    Debug::LogDebug("CreateNewUser policy : {0}, notification : {1}\n{2}", record.policyTerms,
                    record.pushNotificationEnabled, record.ToJson());

    const FirebaseError error = co_await m_committer.CommitForce(record, read);
    if (error == FirebaseError::NoError)
        Adopt(record);
    co_return error;
}

Host::Task<bool> RecordSync::TryMigration(std::string location, bool commitOnlyServer) {
    const Turn turn;
    co_await WaitFor(turn);
    const std::string prefix =
        fmt::format("[TryMigrationUserInfo] location={0} commitOnlyServer={1}", location, commitOnlyServer);
    m_owedMigration = Migration{location, commitOnlyServer};

    const DataSnapshot node = co_await ReadCloud(&m_database, Path());
    Debug::LogVerb("{} - UserRef : {}", prefix, node.GetRawJsonValue());
    if (node.ChildrenCount() > 0) {
        Debug::LogDebug("{} - User Info Not Empty (유저 정보가 이미 있다, 이전에 마이그레이션 혹은 ZPH 로그인 함)",
                        prefix);
        m_owedMigration.reset();
        co_return false;
    }
    const bool isMigrated = co_await MigrationUserInfo();
    Debug::LogDebug("{} - Migration {}", prefix, isMigrated ? "Complete" : "Fail");
    co_return isMigrated;
}

// Carries out the owed migration, which stays owed if it fails.
Host::Task<bool> RecordSync::MigrationUserInfo() {
    Debug::LogDebug("MigrationUserInfo");
    const std::optional<DataSnapshot> legacy = co_await m_manager.FindOldUserInfoAsync(m_userId);
    if (!legacy) {
        Debug::LogError("Migration Fail: the earlier record cannot be read");
        co_return false;
    }
    Debug::LogDebug("oldUserDataSnapshot : Exists={} // ChildrenCount={}", legacy->Exists(), legacy->ChildrenCount());
    if (legacy->ChildrenCount() == 0) {
        Debug::LogDebug("Not Migration UserInfo");
        m_owedMigration.reset();
        co_return false;
    }
    co_return co_await CommitMigrated(*legacy);
}

Host::Task<bool> RecordSync::CommitMigrated(DataSnapshot legacy) {
    RemoteUserInfo record;
    LegacyRecord::Convert(legacy, ServerTime::Now(), record);
    // The earlier installation left the level out for some players; they start at the first, as a new player does.
    record.SetLevel(std::max(record.Level(), 1));
    record.nickName = kFirstNickName;
    record.policyTerms = GameData::localPolicyTermsData().LocalPolicyTerms();
    GameData::localPolicyTermsData().SetLocalPushNotificationEnabled(record.pushNotificationEnabled);
    Debug::LogDebug("MigrationUserInfo : {}", record.ToDebugString());

    if (const FirebaseError error = co_await m_committer.CommitForce(record, {}); error != FirebaseError::NoError) {
        Debug::LogError("Migration Fail: {}", error);
        co_return false;
    }
    const Migration done = *std::exchange(m_owedMigration, std::nullopt);
    // A record that the device already has is not replaced: the next fetch lets the player choose between the two.
    if (!done.commitOnlyServer && Live().IsEmpty() && !LocalRecord::Exists())
        Adopt(record);
    Debug::LogDebug("Migration Complete");
    Host::Guarded([&] { m_manager.migrated(done.location, record); });
    co_return true;
}
