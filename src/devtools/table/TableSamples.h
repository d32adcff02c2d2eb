// The made-up deal and missions that the table's debug actions put on show.
#pragma once

#include "Game/Data/opponent/TanData.h"

namespace TableSamples {

// The first deal of assets/test_tan.json. Throws when there is none.
TanData Deal();

// Bodies of NTF_UPDATE_MISSION that nobody has won or lost yet.
Gostop::JsonDictionary MissionOfThree();
Gostop::JsonDictionary MissionOfTwo();

} // namespace TableSamples
