#include "engine/UserRaceData.h"

namespace Gostop {

JsonDictionary UserRaceData::ToJson() const {
    return {{"go_bak", GoBak},
            {"cap_bak", CapBak},
            {"ten_bak", TenBak},
            {"pee_bak", PeeBak},
            {"go_count", GoCount},
            {"score", Score.ToJson()},
            {"last_go_score", LastGoScore},
            {"bbuck_count", BbuckCount},
            {"shake_count", ShakeCount},
            {"last_bbuck_turn", LastBbuckTurn},
            {"warn_godori", WarnGodori},
            {"warn_hongdan", WarnHongdan},
            {"warn_chungdan", WarnChungdan},
            {"warn_chodan", WarnChodan}};
}

void UserRaceData::ParseJson(const JsonDictionary& json) {
    GoBak = json.GetBool("go_bak");
    CapBak = json.GetBool("cap_bak");
    TenBak = json.GetBool("ten_bak");
    PeeBak = json.GetBool("pee_bak");
    GoCount = json.GetInt("go_count");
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
