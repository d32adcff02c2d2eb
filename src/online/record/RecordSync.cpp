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
#include "online/record/Settle.h"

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

void RecordSync::TakeOverLeavingUsersRecord(const LocalRecord::NextGameEntry& keptForTheNextGame) {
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
    LocalRecord::TakeNewIdIfCopied(remote);
    if (!Live().IsEmpty() && LocalRecord::Notes().IsOwnWrite(remote))
        TakeVersionOf(Live(), remote);
    // Games that this user played here before a link brought another record must not give way unasked.
    std::optional<LocalRecord::Earlier> earlier =
        LocalRecord::IsMergePending() ? LocalRecord::ReadEarlier() : std::nullopt;
    const Settled earlierSettled = earlier ? co_await SettleEarlier(*earlier, remote) : Settled{};
    // Then the record that stands for this user has yet to reach the cloud.
    const bool isFromDevice = earlierSettled.isEarlierKept || earlierSettled.isChosen;
    if (earlierSettled.isEarlierKept) {
        earlier->record.deviceWrites.Merge(remote.deviceWrites);
        if (earlierSettled.isChosen)
            earlier->record.eventIds.Merge(remote.eventIds);
        remote.CopyFrom(earlier->record);
    } else if (earlierSettled.isChosen) {
        remote.deviceWrites.Merge(earlier->record.deviceWrites);
        remote.eventIds.Merge(earlier->record.eventIds);
    } else if (remote.IsEmpty() && (purpose == Purpose::Fetch || !Live().IsEmpty())) {
        co_return co_await ReconcileWithoutRemote(read);
    }
    Debug::LogDebug("#_fetchUserInfo #6 before ResolveConflictProcess");
    const Resolved resolved = co_await ResolveConflictProcess(&remote, read, location, isFromDevice);
    // A write of this round replaced the damaged node already.
    if (isMended && !resolved.hasWritten && resolved.result.error == FirebaseError::NoError)
        co_await WriteBackMended(read);
    co_return resolved.result;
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

// The account's two copies, what the device held for this user and the cloud's, are settled by the one rule before
// the guest's record is set against the one that stands. So no record is overwritten that the player did not see in a
// choice.
Host::Task<RecordSync::Settled> RecordSync::SettleEarlier(LocalRecord::Earlier& earlier, const RemoteUserInfo& remote) {
    if (earlier.notes.IsOwnWrite(remote))
        TakeVersionOf(earlier.record, remote);
    if (remote.IsEmpty())
        co_return Settled{.isEarlierKept = true};
    switch (Settle(earlier.record, earlier.notes, remote)) {
    case Standing::Device: co_return Settled{.isEarlierKept = true};
    case Standing::Same:
    case Standing::Cloud: co_return Settled{};
    case Standing::Ask: break;
    }
    const bool isEarlierChosen = co_await AskPlayer(earlier.record, remote) == ResolveConflict::UseLocal;
    co_return Settled{.isEarlierKept = isEarlierChosen, .isChosen = true};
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
Host::Task<RecordSync::Resolved> RecordSync::ResolveConflictProcess(RemoteUserInfo* remote, RecordVersion read,
                                                                    std::string location, bool isFromDevice) {
    const Decision decision = co_await DetermineResolveConflict(remote, location);
    Resolved resolved{.result = {.resolve = decision.resolve}};
    if (decision.resolve == ResolveConflict::UseLocal) {
        Live().registerDate = KeptRegisterDate(Live(), *remote);
        Live().deviceWrites.Merge(remote->deviceWrites);
        // The player saw the games of the record that gave way: no device asks about them again.
        if (decision.isChosen)
            Live().eventIds.Merge(remote->eventIds);
        // The record that lost stays lost: were this write late, the next commit would otherwise ask again.
        Live().commitCounter = read.counter;
        Live().commitTimestamp = read.timestamp;
        resolved.result.error = co_await CommitUserInfoToRemote(read);
        resolved.hasWritten = true;
    } else if (decision.resolve == ResolveConflict::UseRemote) {
        remote->registerDate = KeptRegisterDate(*remote, Live());
        const DeviceWrites cloudsWrites = remote->deviceWrites;
        const EventIds cloudsEvents = remote->eventIds;
        // The record that lost is included, so that no device asks about its writes, or its games, again.
        remote->deviceWrites.Merge(Live().deviceWrites);
        if (decision.isChosen)
            remote->eventIds.Merge(Live().eventIds);
        Adopt(*remote);
        if (isFromDevice) {
            LocalRecord::DropEarlier();
            resolved.result.error = co_await CommitUserInfoToRemote(read);
            resolved.hasWritten = true;
        } else if (remote->deviceWrites != cloudsWrites || remote->eventIds != cloudsEvents) {
            // If this fails, the next commit writes it: the device's copy now includes the cloud's.
            co_await CommitUserInfoToRemote(read);
            resolved.hasWritten = true;
        }
    }
    co_return resolved;
}

Host::Task<RecordSync::Decision> RecordSync::DetermineResolveConflict(const RemoteUserInfo* remote,
                                                                      std::string location) {
    const Standing standing = Settle(Live(), LocalRecord::Notes(), *remote);
    Debug::LogDebug("Between Local & Remote => {}", standing);
    switch (standing) {
    case Standing::Same:
        if (LocalRecord::Notes().HasChangesSinceWrite(Live()))
            LocalRecord::Taken();
        co_return Decision{ResolveConflict::ByPass};
    case Standing::Device: co_return Decision{ResolveConflict::UseLocal};
    case Standing::Cloud: co_return Decision{ResolveConflict::UseRemote};
    case Standing::Ask: break;
    }
    const ResolveConflict choice = co_await AskPlayer(Live(), *remote);
    Host::Guarded([&] { m_manager.conflictResolved(choice, Live(), *remote, location); });
    Debug::LogDebug("Resolve as {} by user", choice);
    co_return Decision{choice, true};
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
    const std::int64_t number = LocalRecord::NextWriteNumber();
    next.deviceWrites.Set(LocalRecord::DeviceId(), number);
    const DeviceWrites before = std::exchange(Live().deviceWrites, next.deviceWrites);

    // Noted before it is sent, with the record: it may arrive after the app is gone.
    LocalRecord::RememberWrite(next);
    const FirebaseError error = co_await m_committer.CommitForce(next, read);
    if (error == FirebaseError::NoError) {
        TakeVersionOf(Live(), next);
        Host::Guarded([&] { m_manager.recordSettled(next); });
    } else if (m_committer.IsLastWriteLost()) {
        // No record carries it, so the number is free again.
        if (Live().deviceWrites == next.deviceWrites)
            Live().deviceWrites = before;
        LocalRecord::ForgetWrite(next);
    }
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
    // Its games are the earlier installation's, whose events nobody knows.
    record.eventIds = EventIds::None();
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
