// What the device keeps of the signed-in user's record across restarts. Every change is on disk when the call returns.
//
// The record is cached together with what tells how it stands towards the cloud's copy: the device's writes of it that
// were sent and never confirmed, and the content of the last one that was sent or taken. They are saved as one, so a
// cache restored from an older copy carries its own older state and never looks newer than it is.
#pragma once

#include <cstdint>
#include <string>

class RemoteUserInfo;

namespace LocalRecord {

// The encrypted cache of the live record. A damaged cache counts as empty.
void Save();
void Load();
bool Exists();

// This device's own name in the records' lists of writes, the same for every user of it.
std::string DeviceId();

// Whether the live record came from another user and has yet to be reconciled with this one's cloud copy.
bool IsMergePending();
void SetMergePending(bool isPending);

// The writes that this device sent for this user and has not seen confirmed. One that arrives late is the device's
// own, and never a rival of the record that played on from it. Noting one also notes that the live record holds
// nothing since, and takes the write's list of writes.
void RememberWrite(const RemoteUserInfo& written);
// Above that of every write of this device that the live record includes or that the device has sent, so that a
// record of an earlier build, which carries no list, never makes a later write look older than it is.
std::int64_t NextWriteNumber();
// For a write that is known never to have left the device.
void ForgetWrite(const RemoteUserInfo& written);
bool IsOwnWrite(const RemoteUserInfo& node);
// The live record has the version of its write, and plays on from it; saved in one step.
void TakeVersion(const RemoteUserInfo& ownWrite);
// The live record was just taken from the cloud, or found equal to it: it holds no game of its own.
void Taken();
// The live record was replaced by another one. Counted in this run of the app, so that what play holds in memory for
// the record before is known to be another's.
void Replaced();
int Replacements();
// Whether the live record holds a game, or any other change, since the last write that the device sent of it or the
// record it last took.
bool HasChangesSinceWrite();
// Whether the cloud's copy holds the content of the device's last write seen in the cloud, or of the record it last
// took: then it holds no game that the device lacks.
bool IsLandedContent(const RemoteUserInfo& node);

// What the cache held for this user when a link brought another user's record over it, until the merge is done, with
// its unconfirmed writes. A record of their own only: nothing is kept while a merge is pending already.
void KeepEarlier();
// Empty if nothing is kept.
RemoteUserInfo ReadEarlier();
bool IsEarliersOwnWrite(const RemoteUserInfo& node);
// Whether the earlier record holds games that were sent and never confirmed.
bool HasEarlierUnconfirmedWrites();
// Whether the earlier record, as read, holds changes since its last write.
bool HasEarlierChangesSinceWrite(const RemoteUserInfo& earlier);
bool IsEarliersLandedContent(const RemoteUserInfo& node);
void DropEarlier();

// The multiplier that the signed-in user's record carries into its next game, as the device keeps it, so that a link
// can take it along with the record to another user. Keeping the empty text leaves what is kept as it is.
std::string KeptForTheNextGame();
void KeepForTheNextGame(const std::string& kept);

// The user whom a link is leaving for another, until their record has followed; else empty. This one is the device's.
std::string LeavingUser();
void SetLeavingUser(const std::string& userId);

} // namespace LocalRecord
