// What happens between two games: a bankrupt opponent is replaced, a bankrupt player is revived, and the engine is
// told the stakes of the next game.
#pragma once

#include "engine/MissionData.h"
#include "host/Task.h"

class RecordUserInfo;

namespace GameSetup {

// Ends with the game-init request, unless the table is cleared first.
Host::Task<> Run(Host::TaskScope& game);

// What a bankrupt player is offered.
std::int64_t ReviveMoney(bool watchedVideo);
// Refills the purse of a bankrupt player.
void GrantReviveMoney(bool watchedVideo);

// Whether the player's recent games call for a mission.
bool IsMissionDue(const std::vector<Gostop::MissionData::MissionActivate>& rules, const RecordUserInfo& record);

} // namespace GameSetup
