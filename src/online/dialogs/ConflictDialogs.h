// The three app-wide dialogs in which the player settles a conflict between the device's record and the cloud's.
#pragma once

#include "host/Task.h"
#include "online/RecordResult.h"

class RemoteUserInfo;

namespace ConflictDialogs {

inline Host::Task<ResolveConflict> Choose(const RemoteUserInfo&, const RemoteUserInfo&) {
    return Host::Ready(ResolveConflict::UseLocal);
}
inline Host::Task<bool> Check(ResolveConflict, const RemoteUserInfo&) {
    return Host::Ready(true);
}
inline Host::Task<bool> Complete(ResolveConflict, const RemoteUserInfo&) {
    return Host::Ready(true);
}

} // namespace ConflictDialogs
