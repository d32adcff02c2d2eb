/*
 * Derives the server's time by adding a stored offset to the device clock, and writes and compares
 * date texts at a fixed +09:00. The offset is 0 until SetOffset is called.
 */
#include "Game/Data/ServerTime.h"

#include "engine/Saturating.h"
#include "host/Clock.h"
#include "host/PerApp.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

constexpr int kRemoteUtcOffsetSeconds = 9 * 60 * 60;

struct ServerTimeOffset {
    std::int64_t milliseconds = 0;
};

QDateTime ParseRemoteTime(std::string_view text) {
    // Without the blank before its offset, the text is an ISO date.
    return QDateTime::fromString(QString::fromUtf8(text).replace(" +", "+"), Qt::ISODate);
}

} // namespace

std::int64_t ServerTime::Now() {
    // Saturating addition pins an extreme offset at the 64-bit limit, where plain signed addition
    // would overflow.
    return Gostop::SaturatingAdd<std::int64_t>(Host::Clock::Now().toMSecsSinceEpoch(), Offset());
}

std::int64_t ServerTime::Offset() {
    return Host::PerApp<ServerTimeOffset>().milliseconds;
}

void ServerTime::SetOffset(std::int64_t milliseconds) {
    Host::PerApp<ServerTimeOffset>().milliseconds = milliseconds;
}

std::string ServerTime::ToRemoteTimeString(std::int64_t timestamp) {
    // Timestamp 0 becomes "1970-01-01 09:00:00 +09:00", whatever the device's own zone is.
    const QDateTime remote = QDateTime::fromMSecsSinceEpoch(timestamp, QTimeZone(kRemoteUtcOffsetSeconds));
    return remote.toString("yyyy-MM-dd HH:mm:ss '+09:00'").toStdString();
}

std::string ServerTime::GetEarlyDate(std::string_view lhs, std::string_view rhs) {
    const QDateTime left = ParseRemoteTime(lhs);
    const QDateTime right = ParseRemoteTime(rhs);
    // The comparison is strict, so two texts for the same instant return lhs.
    if (right.isValid() && (!left.isValid() || right < left))
        return std::string(rhs);
    return left.isValid() ? std::string(lhs) : std::string();
}
