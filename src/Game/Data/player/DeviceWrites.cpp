/*
 * Compares and merges write numbers device by device, as a version vector. A device without an
 * entry counts as 0, and FromJson keeps only positive numbers: a stored 0 would mean the same as
 * no entry, yet make operator== differ.
 */
#include "Game/Data/player/DeviceWrites.h"

#include <boost/json.hpp>

#include <algorithm>

std::int64_t DeviceWrites::Of(const std::string& device) const {
    const auto found = m_numbers.find(device);
    return found == m_numbers.end() ? 0 : found->second;
}

bool DeviceWrites::Includes(const DeviceWrites& other) const {
    // It can be false both ways: of {A: 3, B: 1} and {A: 2, B: 2} neither includes the other, so
    // each has a write that the other lacks.
    return std::ranges::all_of(other.m_numbers, [this](const auto& entry) { return Of(entry.first) >= entry.second; });
}

void DeviceWrites::Merge(const DeviceWrites& other) {
    for (const auto& [device, number] : other.m_numbers)
        m_numbers[device] = std::max(Of(device), number);
}

boost::json::object DeviceWrites::ToJson() const {
    boost::json::object json;
    for (const auto& [device, number] : m_numbers)
        json[device] = number;
    return json;
}

DeviceWrites DeviceWrites::FromJson(const boost::json::value& json) {
    DeviceWrites writes;
    if (const auto* object = json.if_object())
        for (const auto& [device, number] : *object) {
            boost::system::error_code error;
            const auto read = number.to_number<std::int64_t>(error);
            if (!error && read > 0 && !device.empty())
                writes.Set(std::string(device), read);
        }
    return writes;
}
