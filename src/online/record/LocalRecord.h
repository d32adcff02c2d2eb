// What the device keeps of the signed-in user's record across restarts. Every change is on disk when the call returns.
//
// The record is cached together with what tells how it stands towards the cloud's copy: the device's writes of it that
// were sent and never confirmed, and the fingerprints of the last one that was sent and of the last one that landed.
// They are saved as one, so a cache restored from an older copy carries its own older state and never looks newer than
// it is.
#pragma once

#include "Game/Data/player/RemoteUserInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LocalRecord {

// A write that the device sent, known by its version and the fingerprint of its content: all that telling it again
// takes.
struct SentWrite {
    static SentWrite Of(const RemoteUserInfo& record);
    bool operator==(const SentWrite&) const = default;

    std::int64_t counter = 0;
    std::int64_t timestamp = 0;
    std::uint64_t fingerprint = 0;
};

// How a copy that the device keeps stands towards the cloud's.
struct WriteNotes {
    // Sent and never seen confirmed. One that arrives late is the device's own, never a rival of what played on.
    std::vector<SentWrite> unconfirmed;
    // Of the last write sent that may have arrived, or of the record last taken; none when that is not known.
    std::optional<std::uint64_t> sentFingerprint;
    // Of the last write seen in the cloud, or of the record last taken. A cloud's copy with this content holds nothing
    // that the device lacks, whichever devices wrote it since.
    std::optional<std::uint64_t> landedFingerprint;
    // The number of this device's last write of the record that may have left the device. An earlier build's has none.
    std::int64_t lastWriteNumber = 0;

    bool IsOwnWrite(const RemoteUserInfo& node) const;
    // Whether `record` holds a change since the last write that may have arrived, or the record last taken.
    bool HasChangesSinceWrite(const RemoteUserInfo& record) const;
    // The same, where a write that was never seen confirmed counts as a change.
    bool HasChangesSinceLanded(const RemoteUserInfo& record) const;
    bool IsLandedContent(const RemoteUserInfo& node) const;
};

// The encrypted cache of the live record. A damaged cache counts as empty; Load sets aside each newer copy that cannot
// be read, and puts the one that can in their place.
void Save();
void Load();
bool Exists();

// This device's own name in the records' lists of writes, the same for every user of it. A folder put back from a
// backup, or copied to another machine, takes a new one as soon as the cloud shows a write of its name that it never
// sent (TakeNewIdIfCopied), so that no two copies number writes under one name.
std::string DeviceId();
void TakeNewIdIfCopied(const RemoteUserInfo& node);

// Whether the live record came from another user and has yet to be reconciled with this one's cloud copy.
bool IsMergePending();
void SetMergePending(bool isPending);

// Of the live record.
const WriteNotes& Notes();
// Notes a write before it is sent: it may arrive after the app is gone. Noting one also notes that the live record
// holds nothing since, and takes the write's list of writes.
void RememberWrite(const RemoteUserInfo& written);
// Above that of every write of this device that the live record includes or that the device has sent, so that a
// record of an earlier build, which carries no list, never makes a later write look older than it is. At the top of
// its range, the device takes a new name.
std::int64_t NextWriteNumber();
// For a write that is known never to have arrived: its number goes back, for no record can carry it. The caller puts
// the live record's list of writes back as it was before.
void ForgetWrite(const RemoteUserInfo& written);
// The live record has the version of its write, and plays on from it; saved in one step.
void TakeVersion(const RemoteUserInfo& ownWrite);
// The live record was just taken from the cloud, or found equal to it: it holds no change of its own.
void Taken();
// The live record was replaced by another one. Counted in this run of the app, so that what play holds in memory for
// the record before is known to be another's.
void Replaced();
int Replacements();

// What the cache held for this user when a link brought another user's record over it, until the merge is done, with
// its notes. A record of their own only: nothing is kept while a merge is pending already.
void KeepEarlier();
struct Earlier {
    RemoteUserInfo record;
    WriteNotes notes;
};
// Nothing when none is kept.
std::optional<Earlier> ReadEarlier();
void DropEarlier();

// The multiplier that the signed-in user's record carries into its next game, as the device keeps it, and the name it
// lies under, so that a link can move it along with the record to another user. Keeping it under the signed-in user
// takes it from the user it was read for, so that no other user's next game finds the payment again; an empty one
// leaves what is kept as it is.
struct NextGameEntry {
    std::string storedKey;
    std::string text;
};
NextGameEntry KeptForTheNextGame();
void KeepForTheNextGame(const NextGameEntry& kept);

// The user whom a link is leaving for another, until their record has followed; else empty. This one is the device's.
std::string LeavingUser();
void SetLeavingUser(const std::string& userId);

} // namespace LocalRecord
