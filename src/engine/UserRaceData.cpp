/*
 * Turns one player's record into JSON and back under the same keys, so a field added to one method
 * has to be added to the other. The nested score sheet reads and writes itself. OldScore takes no
 * part, so parsing leaves it as it was.
 */
#include "engine/UserRaceData.h"

namespace Gostop {

void UserRaceData::WriteJson(JsonWriter& json) const {
    json("go_bak", GoBak);
    json("cap_bak", CapBak);
    json("ten_bak", TenBak);
    json("pee_bak", PeeBak);
    json("go_count", GoCount);
    json.Record("score", Score);
    json("last_go_score", LastGoScore);
    json("bbuck_count", BbuckCount);
    json("shake_count", ShakeCount);
    json("last_bbuck_turn", LastBbuckTurn);
    json("warn_godori", WarnGodori);
    json("warn_hongdan", WarnHongdan);
    json("warn_chungdan", WarnChungdan);
    json("warn_chodan", WarnChodan);
}

void UserRaceData::ParseJson(const JsonDictionary& json) {
    GoBak = json.GetBool("go_bak");
    CapBak = json.GetBool("cap_bak");
    TenBak = json.GetBool("ten_bak");
    PeeBak = json.GetBool("pee_bak");
    GoCount = json.GetInt("go_count");
    // A missing sheet throws here, after the five fields above have already been overwritten.
    Score.ParseJson(json.RequireDictionary("score"));
    LastGoScore = json.GetInt("last_go_score");
    BbuckCount = json.GetInt("bbuck_count");
    ShakeCount = json.GetInt("shake_count");
    LastBbuckTurn = json.GetInt("last_bbuck_turn");
    WarnGodori = json.GetBool("warn_godori");
    WarnHongdan = json.GetBool("warn_hongdan");
    WarnChungdan = json.GetBool("warn_chungdan");
    WarnChodan = json.GetBool("warn_chodan");
}

} // namespace Gostop
