// Which writes of each device a copy of the player record has grown from: for every device, the number of its last
// write that the copy includes. Two copies of the record are told apart by it where their versions and contents cannot
// say which grew from which.
#pragma once

#include <boost/json/fwd.hpp>

#include <cstdint>
#include <map>
#include <string>

class DeviceWrites {
public:
    // A record of an earlier build has none, and is then compared by its version and content alone.
    bool IsEmpty() const { return m_numbers.empty(); }
    std::int64_t Of(const std::string& device) const;
    void Set(const std::string& device, std::int64_t number) { m_numbers[device] = number; }

    // Whether every write that `other` includes is included here too.
    bool Includes(const DeviceWrites& other) const;
    // Includes from now on what `other` includes.
    void Merge(const DeviceWrites& other);

    bool operator==(const DeviceWrites&) const = default;

    boost::json::object ToJson() const;
    // Whatever cannot be a write's number is left out.
    static DeviceWrites FromJson(const boost::json::value& json);

private:
    std::map<std::string, std::int64_t, std::less<>> m_numbers;
};
