// The simulator's states before, between and after its games.
#pragma once

#include "devtools/simulator/BotStateController.h"

// Loads the table and puts a scratch record in the player's place.
class BotStateInit : public IBotStateBase {
public:
    void OnEnter(BotPan& botPan) override;
    void OnExit() override;
};

// Has the engine leave the last game, be it of this run or of the one before.
class BotStateRetry : public IBotStateBase {
public:
    void OnEnter(BotPan& botPan) override;
};

// Goes on to the next game, or writes the result file and hands back to the control panel.
class BotStateEnd : public IBotStateBase {
public:
    void OnEnter(BotPan& botPan) override;
};
