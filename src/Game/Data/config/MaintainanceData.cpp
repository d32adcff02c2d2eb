/*
 * Fills the notice from the snapshot's children and writes it back under the same five keys, so
 * ParseSnapshot and ToJson have to change together if a key is renamed or added.
 */
#include "Game/Data/config/MaintainanceData.h"

#include "Game/Data/DataSnapshotExtesion.h"
#include "framework/log/Debug.h"

using namespace FirebaseUtils;

void MaintainanceData::ParseSnapshot(const Platform::DataSnapshot& snapshot) {
    Debug::LogVerb(snapshot.GetRawJsonValue());
    Active = GetBool(snapshot.Child("active"));
    Message = GetString(snapshot.Child("message"));
    Date = GetString(snapshot.Child("date"));
    Start = GetString(snapshot.Child("start"));
    End = GetString(snapshot.Child("end"));
}

Gostop::JsonDictionary MaintainanceData::ToJson() const {
    return {{"active", Active}, {"message", Message}, {"date", Date}, {"start", Start}, {"end", End}};
}
