// The cloud's idea of the time, and the text form in which the player record keeps a date.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// All instants are Unix milliseconds.
class ServerTime {
public:
    // The device clock, corrected by the offset that the cloud last reported.
    static std::int64_t Now();
    static std::int64_t Offset();
    static void SetOffset(std::int64_t milliseconds);

    // "2024-03-09 21:05:00 +09:00": Korean time in one fixed form, so that any device can read it back.
    static std::string ToRemoteTimeString(std::int64_t timestamp);
    // The earlier of two such texts. One that cannot be read counts as the latest, and two give the empty text.
    static std::string GetEarlyDate(std::string_view lhs, std::string_view rhs);
};
