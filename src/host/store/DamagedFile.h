// What becomes of a file of the player's that cannot be read: it is never overwritten, since somebody may yet save it.
#pragma once

#include <QString>

namespace Host {

// Renames it to the first free name of "….damaged", "….damaged2", … and says so in the log; false if it cannot be
// moved.
bool SetDamagedFileAside(const QString& path);

} // namespace Host
