// The boot's ways of signing the player in, to the cloud and to the games service. Each runs in the scope it is given.
#pragma once

#include "host/Task.h"

#include <string>

namespace IntroSignIn {

// The file by which the game's earlier installation is known; empty where there never was one.
std::string GetCocosLocalDataPath();
bool CocosLocalDataExist();

// Adopts the user whom the earlier installation left signed in, if there is one, and brings their record over.
Host::Task<> AsEarlierUser(Host::TaskScope& scope);

// The login panel's two choices. Each gives whether the boot may go on, and has told the player of any failure.
Host::Task<bool> WithGoogle(Host::TaskScope& scope);
Host::Task<bool> AsGuest(Host::TaskScope& scope);

// Signs in to the games service if the record says that the player uses it. A failure clears that, so that later
// boots do not try again. Gives whether the record must be committed.
Host::Task<bool> ResumeGamesService(Host::TaskScope& scope);

} // namespace IntroSignIn
