// The simulator's scene: the decision model plays both sides of the real table, for as many games as its panel asks.
#pragma once

#include "Game/InGame/SceneInstance.h"
#include "devtools/simulator/BotCheatController.h"
#include "devtools/simulator/BotPan.h"

class BotScene : public SceneInstance<BotScene> {
    Q_OBJECT
    BINDING(BotCheatController*, cheatController)
    BINDING(BotPan*, pan)

public:
    BotPan& Pan() const { return *m_pan; }

    // Starts the board's run, or goes on to its next game.
    void UpdatePlay();

private:
    void OnCreate() override;

    bool m_flagLoadScene = false;
};
