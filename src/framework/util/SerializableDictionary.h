// A dictionary whose stored form is two lists of equal length, for data assets that can hold only lists.
#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <vector>

// The map is the working form, and the two lists are a snapshot paired by index. Changes to the
// map reach the lists only through OnBeforeSerialize, and changes to the lists reach the map only
// through OnAfterDeserialize.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    void OnBeforeSerialize() {
        // Without clearing, a second save would append every pair again.
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        // Cleared before the checks, so lists of unequal length leave the map empty. A repeated
        // key throws midway, with the earlier pairs already in place.
        this->clear();
        if (keys.size() != values.size())
            throw std::runtime_error(fmt::format("there are {} keys and {} values after deserialization. Make sure "
                                                 "that both key and value types are serializable.",
                                                 keys.size(), values.size()));
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (!this->emplace(keys[i], values[i]).second)
                throw std::invalid_argument("The stored dictionary repeats a key");
    }
};
