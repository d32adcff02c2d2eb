// What becomes of a file of the player's that cannot be read: it is never overwritten, since somebody may yet save it.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Host {

// The first of "<name>.damaged", "<name>.damaged2", … that is not taken, and the one before it, which is empty when
// there is none: where the next thing set aside goes, and where the last one went.
std::pair<std::string, std::string> AsideNames(std::string_view name,
                                               const std::function<bool(const std::string&)>& isTaken);

// Renames it to the first free name of "….damaged", "….damaged2", … and says so in the log; false if it cannot be
// moved.
bool SetDamagedFileAside(const QString& path);

// Keeps what could not be used, which was never a file of its own, under the first free name of that kind; nothing
// when the last one kept holds the same.
void KeepDamagedCopy(const QString& path, QByteArrayView bytes);

} // namespace Host
