// What the device keeps of the signed-in user's record across restarts. Every change is on disk when the call returns.
#pragma once

#include <string>

class RemoteUserInfo;

namespace LocalRecord {

// The encrypted cache of the live record. A damaged cache counts as empty.
void Save();
void Load();
bool Exists();

// Whether the live record came from another user and has yet to be reconciled with this one's cloud copy.
bool IsMergePending();
void SetMergePending(bool isPending);

// The writes that this device sent for this user and has not seen confirmed. One that arrives late is the device's
// own, and never a rival of the record that played on from it.
void RememberWrite(const RemoteUserInfo& written);
// For a write that is known never to arrive.
void ForgetWrite(const RemoteUserInfo& written);
bool IsOwnWrite(const RemoteUserInfo& node);
void ForgetWrites();

// What the cache held for this user when a link brought another user's record over it, until the merge is done, with
// its unconfirmed writes. A record of their own only: nothing is kept while a merge is pending already.
void KeepEarlier();
// Empty if nothing is kept.
RemoteUserInfo ReadEarlier();
bool IsEarliersOwnWrite(const RemoteUserInfo& node);
// Whether the earlier record holds games that were sent and never confirmed.
bool HasEarlierUnconfirmedWrites();
void DropEarlier();

// The user whom a link is leaving for another, until their record has followed; else empty. This one is the device's.
std::string LeavingUser();
void SetLeavingUser(const std::string& userId);

} // namespace LocalRecord
