// What the table does with each message of the rules engine.
#pragma once

#include "Game/InGame/bridge/FromLogic.h"

// A game's beginning and end, and the shared state that follows the engine's.
void RegisterGameReceivers(FromLogic& fromLogic);

// Card movements, notices and the questions asked during play.
void RegisterPlayReceivers(FromLogic& fromLogic);

// While the simulator plays it alone answers the engine, so the table puts no question to either side.
FromLogic::LogicRecv UnlessSimulated(FromLogic::LogicRecv question);
