// Writes of the player's files that reach the disk whole or not at all, so that a full disk never leaves half a file.
#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace Host {

// Replaces the file's contents, or leaves those it had. Gives the reason when it cannot.
std::optional<QString> ReplaceFile(const QString& path, QByteArrayView bytes,
                                   QFileDevice::Permissions permissions = {});

} // namespace Host
