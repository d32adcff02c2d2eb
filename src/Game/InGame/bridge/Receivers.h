// What the table does with each message of the rules engine.
#pragma once

class FromLogic;

// A game's beginning and end, and the shared state that follows the engine's.
void RegisterGameReceivers(FromLogic& fromLogic);

// Card movements, notices and the questions asked during play.
void RegisterPlayReceivers(FromLogic& fromLogic);
