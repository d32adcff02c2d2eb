// The player record as the game's earlier installation kept it, in a database of its own.
#pragma once

#include "Game/Data/player/RemoteUserInfo.h"
#include "framework/environment/ZPH_Environment.h"

namespace LegacyRecord {

std::string Path(Vosk::ProjectType edition, std::string_view userId);

// Fills an empty record. `now` (Unix milliseconds) dates the commit, and the registration if its own date is
// unreadable.
void Convert(const Platform::DataSnapshot& legacy, std::int64_t now, RemoteUserInfo& record);

} // namespace LegacyRecord
