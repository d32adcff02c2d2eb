// Shows the game's mission: a banner announces it, and a panel at the side of the floor follows it to its end.
#pragma once

#include "Game/InGame/InGameLayer.h"
#include "engine/Json.h"

class MissionLayer : public InGameLayer<MissionLayer> {
    Q_OBJECT

public:
    // Takes the body of NTF_UPDATE_MISSION.
    void UpdateMission(const Gostop::JsonDictionary& body);
    void Clear() override;
};
