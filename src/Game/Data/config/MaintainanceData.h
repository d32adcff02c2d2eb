// The maintenance notice, which stops the boot while it is active. Its dates are only texts for the player.
#pragma once

#include "engine/Json.h"
#include "platform/DataSnapshot.h"

#include <string>

struct MaintainanceData {
    bool Active = false;
    std::string Message = "원할한 서비스제공을 위해\n점검을 진행하오니\n양해 부탁드립니다";
    std::string Date;
    std::string Start;
    std::string End;

    void ParseSnapshot(const Platform::DataSnapshot& snapshot);
    Gostop::JsonDictionary ToJson() const;
    std::string ToString() const { return ToJson().ToString(); }
};
