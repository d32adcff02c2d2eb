// The operations on the signed-in user's player record. RecordSync does the reconciling.
#include "Game/Data/DataSnapshotExtesion.h"
#include "Game/Data/GameData.h"
#include "engine/Saturating.h"
#include "framework/environment/ZPH_Environment.h"
#include "host/Clock.h"
#include "online/CloudRead.h"
#include "online/FirebaseManager.h"
#include "online/LoggedTask.h"
#include "online/record/LegacyRecord.h"
#include "online/record/LocalRecord.h"
#include "online/record/RecordSync.h"

using Platform::DataSnapshot;

// Works on the cloud record of the bound user through that user's RecordSync, with the live record
// in GameData as the local side. Commits, fetches and merges pass through Outcome, which turns a
// failed or dropped operation into a result. A merge differs from a plain fetch by a mark set
// beforehand. The money operations go straight to the database at the record's path and leave the
// live record alone. Where a missing record is an expected case, methods test m_record and give an
// empty answer; Record() is for code that cannot go on without one.
RecordSync& FirebaseManager::Record() const {
    Debug::Assert(m_record != nullptr, "userRef is null");
    return *m_record;
}

// Gives the caller an answer even when the operation threw, or was dropped because its user is no longer signed in.
Host::Task<RecordResult> FirebaseManager::Outcome(Host::Task<RecordResult> operation) {
    // A dropped operation has no result to read, so it is told apart before Succeeds is asked.
    // Both bad endings reach the Unknown below.
    if (co_await Host::Settled(operation) == Host::TaskStatus::Ended)
        co_await Host::NextFrame(); // The change of user is still under way.
    else if (co_await Succeeds(operation))
        co_return operation.Result();
    co_return RecordResult{FirebaseError::Unknown};
}

Host::Task<RecordResult> FirebaseManager::CommitIfUserInfo(std::string location) {
    // Has to precede the first use of Record(), which has nothing to give once the record is
    // detached.
    if (m_isRecordDetached)
        co_return RecordResult{};
    Debug::LogDebug("<color=white> #CommitIfUserInfo {0} : {1}</color>", location, Record().Path());
    // The device gets the record before the cloud does, so a commit that fails or is cut short
    // loses no progress.
    SaveLocalCahcedUserInfo();
    const RecordResult result = co_await Outcome(Record().Commit(location));
    Debug::LogVerb("#CommitIfUserInfo {0} : {1}, {2}", location, result.error, result.resolve);
    co_return result;
}

Host::Task<FirebaseError> FirebaseManager::FetchUserInfo(std::string location) {
    Debug::LogDebug("#FetchUserInfo");
    // A Conflict resolved with UseLocal comes out as NoError; a NetworkError with another resolve
    // comes out as it is.
    const RecordResult result = co_await Outcome(_fetchUserInfo(false, location));
    // The device's record is the newer one and is safe in the cache: play goes on, and the next commit tries again.
    co_return result.resolve == ResolveConflict::UseLocal ? FirebaseError::NoError : result.error;
}

Host::Task<RecordResult> FirebaseManager::_fetchUserInfo(bool overwriteRemote, std::string location) {
    Debug::LogDebug("#_fetchUserInfo #1 overwriteRemote: {}", overwriteRemote);
    // Fetch is not told about the overwrite, so the mark must be set before it is called. Merge
    // passes true here and FetchUserInfo false.
    if (overwriteRemote)
        Record().RememberMerge();
    co_return co_await Record().Fetch(location);
}

Host::Task<RecordResult> FirebaseManager::MergeUserInfo(FirebaseUser changeAuth, std::string location) {
    // The record is tested first because a bound record implies a bound user, which makes reading
    // user's id valid.
    if (!m_record || user->UserId != changeAuth.UserId)
        Bind(changeAuth);
    user = changeAuth;
    // Both wait in the record's queue, the migration first. If that fails, the fetch tries it again.
    Succeeds(TryMigrationUserInfo("menu", true));
    Debug::LogDebug("#MergeUserInfo : 그냥 바로 _fetchUserInfo 처리");
    return Merge(std::move(location));
}

Host::Task<RecordResult> FirebaseManager::MergeUserInfo(const RemoteUserInfo& mergeFrom, std::string location) {
    Debug::LogDebug("#MergeUserInfo : {}", mergeFrom.ToJson());
    // Replaces the live record before the merge starts, so that mergeFrom is the local side of it.
    GameData::UserInfo().CopyFrom(mergeFrom);
    return Merge(std::move(location));
}

Host::Task<RecordResult> FirebaseManager::Merge(std::string location) {
    const RecordResult result = co_await Outcome(_fetchUserInfo(true, location));
    Debug::LogDebug("MergeUserInfo {0}, {1}", result.error, result.resolve);
    co_return result;
}

Host::Task<> FirebaseManager::GetSyncPolicyTerms() {
    // The ad-free edition never asks about advertising messages, so a consent left by an earlier build is withdrawn.
    if (ZPH_Environment::isBirch())
        GameData::localPolicyTermsData().SetLocalPushNotificationEnabled(false);
    RemoteUserInfo& record = GameData::UserInfo();
    const bool terms = GameData::localPolicyTermsData().LocalPolicyTerms();
    const bool push = GameData::localPolicyTermsData().LocalPushNotificationEnabled();
    Debug::LogDebug("GetSyncPolicyTerms policyTerms={0} // localPolicyTerms={1} // pushNotificationEnabled={2} // "
                    "localPushNotificationEnabled={3}",
                    record.policyTerms, terms, record.pushNotificationEnabled, push);
    // The device's flags win. If the record says push is on and the device says off, the record is
    // set to off and committed, and the call at the end unsubscribes the topic. Equal flags cost
    // no commit.
    if (record.policyTerms != terms || record.pushNotificationEnabled != push) {
        record.policyTerms = terms;
        record.pushNotificationEnabled = push;
        co_await CommitIfUserInfo("login");
    }
    // Reads the consent from the record, so it comes after the copy above. It runs whether or not
    // the commit succeeded.
    NotifySetPushNotification();
}

void FirebaseManager::SaveLocalCahcedUserInfo() {
    // Does nothing once m_record is gone, which is why Bind, SignOut and DetachRecord call it
    // before they drop the record.
    if (m_record && !GameData::UserInfo().IsEmpty())
        LocalRecord::Save();
}

void FirebaseManager::DetachRecord() {
    SaveLocalCahcedUserInfo();
    // Keeps a later Bind from creating a new RecordSync, and turns later commits away.
    m_isRecordDetached = true;
    m_record.reset();
}

Host::Task<std::optional<DataSnapshot>> FirebaseManager::FindOldUserInfoAsync(std::string userId) {
    Debug::LogDebug("FindOldUserInfoAsync {}", userId);
    const ZPH_Environment& environment = ZPH_Environment::Instance();
    // Opens the old database through the running app, so the instances must have been created
    // before.
    Platform::Database* legacy = m_app ? m_app->GetDatabase(environment.DatabaseOldUrlLive) : nullptr;
    Debug::Assert(legacy, "Firebase Old Database is not created");
    Debug::LogDebug("Old DB Load");

    const std::string path = LegacyRecord::Path(environment.ProjectType, userId);
    Debug::LogDebug("oldUserInfo URL : {}", path);
    const std::optional<DataSnapshot> snapshot = co_await TryReadCloud(legacy, path);
    Debug::LogDebug("Old User Info {}", snapshot ? snapshot->GetRawJsonValue() : "Load Fail");
    co_return snapshot;
}

Host::Task<bool> FirebaseManager::TryMigrationUserInfo(std::string location, bool commitOnlyServer) {
    if (m_record)
        return m_record->TryMigration(std::move(location), commitOnlyServer);
    Debug::LogDebug(
        "[TryMigrationUserInfo] location={0} commitOnlyServer={1} - userRef is NULL (userRef가 생성되지 않음)",
        location, commitOnlyServer);
    // An already settled task, so callers can await it in the same way whether or not there is a
    // record.
    return Host::Ready(false);
}

Host::Task<std::optional<DataSnapshot>> FirebaseManager::ReqUserInfo(std::string userInfoPath) {
    if (!m_record)
        co_return std::nullopt;
    co_return co_await Logged(ReadCloud(m_database, m_record->Path(userInfoPath)));
}

Host::Task<bool> FirebaseManager::ReqSetMoney(std::int64_t money) {
    if (!m_record)
        co_return false;
    // Replaces whatever amount is stored, without regard to a change made meanwhile; ReqAddMoney
    // builds on the stored amount instead.
    const bool isSet = co_await Succeeds(m_database->Write(m_record->Path("money"), money));
    Debug::LogDebug("Set user money {0} : {1}", money, isSet);
    co_return isSet;
}

Host::Task<bool> FirebaseManager::ReqAddMoney(std::int64_t money) {
    if (!m_record)
        return Host::Ready(false);
    // Firebase may run this function again with a newer value if the amount changes meanwhile. It
    // therefore computes from the value handed in, and captures money by copy because it can run
    // after this method has returned.
    return Succeeds(m_database->RunTransaction(m_record->Path("money"), [money](const DataSnapshot& current) {
        const std::int64_t before = FirebaseUtils::GetLong(current);
        // A negative amount takes money away: 500 and -200 give 300.
        const std::int64_t after = Gostop::SaturatingAdd(before, money);
        Debug::LogDebug("user money {0} -> {1}", before, after);
        return std::optional<boost::json::value>(after);
    }));
}

Host::Task<std::int64_t> FirebaseManager::ReqUserMoney() {
    if (!m_record)
        co_return 0;
    const std::optional<DataSnapshot> money = co_await TryReadCloud(m_database, m_record->Path("money"));
    // Zero also stands for a failed read and, above, for a missing record, so callers cannot tell
    // these from an empty purse.
    co_return money ? FirebaseUtils::GetLong(*money) : 0;
}
