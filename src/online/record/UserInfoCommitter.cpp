/*
 * Writes a record in a database transaction, yet takes success only from a listener on the same
 * path that sees the written version. CommitForce screens the call, and Run then listens, starts
 * Write and waits for a verdict that both of them hold. Write reports refusals and failures,
 * OnCommitForce reports the sighting, and silence past the time limit counts as unconfirmed.
 */
#include "online/record/UserInfoCommitter.h"

#include "Game/Data/DataSnapshotExtesion.h"
#include "Game/Data/player/RemoteUserInfo.h"
#include "framework/log/Debug.h"
#include "host/Clock.h"
#include "online/CloudRead.h"
#include "platform/CloudError.h"

using Platform::DataSnapshot;

// The flag is set even at counter 0 and time 0, so such a record still differs from the version of
// a missing node.
RecordVersion RecordVersion::Of(const RemoteUserInfo& record) {
    return {record.commitCounter, record.commitTimestamp, true};
}

std::string RecordVersion::ToString() const {
    return fmt::format("counter {} at time {}", counter, timestamp);
}

RecordVersion RecordVersion::Of(const DataSnapshot& node) {
    // As the record reads it, so that a version written as 9.0 or as text is still the one that was read.
    return {FirebaseUtils::GetWhole(node.Child("commitCounter")),
            FirebaseUtils::GetWhole(node.Child("commitTimestamp")), node.Exists()};
}

// Not a coroutine itself, so CommitRunning is thrown at the call and not from the returned task.
Host::Task<FirebaseError> UserInfoCommitter::CommitForce(const RemoteUserInfo& record, RecordVersion replacing) {
    if (isActive())
        throw CommitRunning();
    if (const std::string flaw = record.Flaw(); !flaw.empty()) {
        Debug::LogError("The record is damaged and is not written: {}", flaw);
        // Nothing was sent, so this record can never arrive late.
        m_isLastWriteLost = true;
        return Host::Ready(FirebaseError::InvalidUserData);
    }
    return Run(boost::json::object(record.ToTransactionData()), replacing);
}

Host::Task<FirebaseError> UserInfoCommitter::Run(boost::json::value record, RecordVersion replacing) {
    Debug::LogVerb("Begin: UserInfo commit");
    const Verdict verdict;
    // Read back from the JSON as the listener reads the node, so that both sides compare alike. It
    // has to come before the record is moved into Write.
    const RecordVersion written = RecordVersion::Of(DataSnapshot(record));
    // Listening starts before the write, so that its arrival is not missed; the subscription also
    // makes isActive() true.
    m_listening = m_database.Listen(m_path, std::bind_front(&OnCommitForce, verdict, written));
    // Not awaited: its outcome reaches this method through the verdict alone, and it may still run
    // after the time limit.
    Write(std::move(record), replacing, verdict);

    const bool isInTime = co_await Host::SettlesWithin(verdict.GetTask(), kCloudPatienceSeconds);
    Debug::LogVerb("End: UserInfo commit");
    // Without this isActive() would stay true and the next CommitForce would throw.
    m_listening.reset();
    const Outcome outcome = isInTime ? verdict.GetTask().Result() : Outcome::Unconfirmed;
    // NotSent ends in ServiceError just as Failed and Unconfirmed do; this flag is what tells the
    // caller that it cannot still arrive.
    m_isLastWriteLost = outcome == Outcome::Replaced || outcome == Outcome::NotSent;
    switch (outcome) {
    case Outcome::Confirmed: co_return FirebaseError::NoError;
    case Outcome::Replaced: co_return FirebaseError::Conflict;
    default: co_return FirebaseError::ServiceError;
    }
}

// Only a refusal is taken from the write's own answer, so that the game need not wait out the time limit for it.
Host::Task<> UserInfoCommitter::Write(boost::json::value record, RecordVersion replacing, Verdict verdict) {
    Outcome refusal = Outcome::Replaced;
    try {
        // Hands out a copy of the record, so that the transaction may call it again when the node
        // changes meanwhile. With `replacing` at counter 7, a node at 8 yields nothing.
        const auto replace = [record, replacing](const DataSnapshot& node) {
            const bool isReplacing =
                replacing.IsOfMissingNode() ? !node.Exists() : RecordVersion::Of(node) == replacing;
            return isReplacing ? std::optional(record) : std::nullopt;
        };
        // Success leaves the verdict open for the listener to complete.
        if (co_await m_database.RunTransaction(m_path, replace))
            co_return;
    } catch (const std::exception& failure) {
        Debug::LogWarn("Cannot write {}: {}", m_path, failure.what());
        // Only a write that never left the device is sure never to arrive.
        const auto* refused = dynamic_cast<const Platform::CloudError*>(&failure);
        const bool isNotSent = refused && refused->code == Platform::CloudErrorCode::Unavailable;
        refusal = isNotSent ? Outcome::NotSent : Outcome::Failed;
    }
    verdict.Complete(refusal);
}

void UserInfoCommitter::OnCommitForce(const Verdict& verdict, RecordVersion written,
                                      const Platform::ValueChange& change) {
    if (change.error) {
        Debug::LogError(change.error->what());
        return verdict.Complete(Outcome::Unconfirmed);
    }
    const RecordVersion seen = RecordVersion::Of(change.snapshot);
    // A mismatch only waits on, as the listener may first deliver the old value: with counter 8
    // written, a 7 is logged and the 8 then confirms.
    if (!change.snapshot.Exists())
        Debug::LogWarn("Commiting: the node is missing, waiting for {}", written);
    else if (seen == written)
        verdict.Complete(Outcome::Confirmed);
    else
        Debug::LogWarn("Commiting Mismatch commit counter Wish: {0} but {1}", written, seen);
}
