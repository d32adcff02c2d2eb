// Shows the game's mission: a banner announces it, and a panel at the side of the floor follows it to its end.
#pragma once

#include "Game/InGame/InGameLayer.h"
#include "engine/Mission.h"
#include "results/mission/MissionMiniPopup.h"

class MissionLayer : public InGameLayer<MissionLayer> {
    Q_OBJECT
    BINDING(MissionPopup*, bigPopup)
    BINDING(MissionMiniPopup*, miniPopup)

public:
    // Takes the body of NTF_UPDATE_MISSION.
    void UpdateMission(const Gostop::JsonDictionary& body);
    void Clear() override;

    MissionMiniPopup& MiniPopup() const { return *m_miniPopup; }

private:
    void UpdateMissionPopup(const Gostop::Mission& mission);
    Host::Task<> OpenMissionPopup();
    Host::Task<> PlayFailure();
    void CloseMissionPopup();

    bool m_isShowMisionPopupOpen = false;
    // The mission has failed and the panel has left.
    bool m_isShowMissionPopupClose = false;
};
