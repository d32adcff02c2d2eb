// What one player has done in the running game, besides the cards taken.
#pragma once

#include "engine/Score.h"

namespace Gostop {

struct UserRaceData {
    // The penalties that this player inflicts; each doubles this player's own total.
    bool GoBak = false;
    bool CapBak = false;
    bool TenBak = false;
    bool PeeBak = false;
    int GoCount = 0;
    Gostop::Score OldScore; // the sheet when the last turn ended; it is not sent
    Gostop::Score Score;
    int LastGoScore = 6; // go or stop is offered above this basic score
    int ShakeCount = 0;  // shakes and bombs
    int BbuckCount = 0;
    int LastBbuckTurn = 0;
    // The player is one card short of the set, and that card is still to be had.
    bool WarnGodori = false;
    bool WarnHongdan = false;
    bool WarnChungdan = false;
    bool WarnChodan = false;

    JsonDictionary ToJson() const { return JsonWriter::Build(*this); }
    void WriteJson(JsonWriter& json) const;
    // Throws JsonError when the score sheet is missing.
    void ParseJson(const JsonDictionary& json);
    std::string ToString() const { return ToJson().ToString(); }
};

} // namespace Gostop
