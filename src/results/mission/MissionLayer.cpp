#include "results/mission/MissionLayer.h"

REGISTER_COMPONENT(MissionLayer);

void MissionLayer::UpdateMission(const Gostop::JsonDictionary&) {}

void MissionLayer::Clear() {
    Tasks().End();
}
