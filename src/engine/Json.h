// JSON objects and arrays with typed getters that warn about a missing key instead of failing.
// They are Boost.JSON's own containers, so they are built and changed in its ways:
//     JsonDictionary json{{"user_phase", EnumName(user)}, {"card_list", ToJsonList(cards)}};
//     json["go"] = true;
#pragma once

#include "engine/GostopLog.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Gostop {

// A value that cannot be read as what was asked for.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class JsonList;

// How one whole number of a stored record was read. The device's copy and the cloud's are read by this one rule, so
// that a record means the same wherever it was kept.
struct WholeReading {
    enum class Kind {
        Missing,    // no value, or null
        Exact,      // a whole number, also one written as 9.0
        Nearest,    // a text or a fraction, read as the nearest whole number
        Unreadable, // anything else, or beyond the range
    };
    Kind kind = Kind::Missing;
    std::int64_t value = 0;
};
WholeReading ReadWhole(const boost::json::value& value, std::int64_t least = std::numeric_limits<std::int64_t>::min(),
                       std::int64_t most = std::numeric_limits<std::int64_t>::max());

// The fields of a record kept on the device, read as ReadWhole reads a whole number; a flag is true or false and a text
// is a text. A missing key reads as nothing (0, false, the empty text); a value that cannot be read throws JsonError,
// for the copy is damaged.
std::int64_t StoredWhole(const boost::json::object& json, std::string_view key, std::int64_t least, std::int64_t most);
template <std::signed_integral T>
T StoredWhole(const boost::json::object& json, std::string_view key) {
    return static_cast<T>(StoredWhole(json, key, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}
bool StoredFlag(const boost::json::object& json, std::string_view key);
std::string StoredText(const boost::json::object& json, std::string_view key);

class JsonDictionary : public boost::json::object {
public:
    using object::object;
    JsonDictionary() = default;
    JsonDictionary(boost::json::object members) : object(std::move(members)) {}

    // Never throws: an empty or broken text gives a warning and nothing, a text that is no object just nothing.
    static std::optional<JsonDictionary> Parse(std::string_view text);

    bool HasKey(std::string_view key) const { return contains(key); }

    // A value that is not a text reads as the empty text.
    std::string GetString(std::string_view key) const;
    std::string GetStringOrDefault(std::string_view key, std::string_view fallback) const;

    // These convert between numbers, booleans, texts and null, and throw JsonError when that is impossible.
    std::int64_t GetLong(std::string_view key) const;
    std::int64_t GetLongOrDefault(std::string_view key, std::int64_t fallback) const;
    int GetInt(std::string_view key) const; // GetLong, saturated to 32 bits
    bool GetBool(std::string_view key) const;
    bool GetBoolOrDefault(std::string_view key, bool fallback) const;
    float GetFloat(std::string_view key) const;

    // "Y" or "N" in either case; anything else gives a warning and false.
    bool GetYN(std::string_view key) const;

    std::optional<JsonDictionary> GetDictionary(std::string_view key) const;
    std::optional<JsonList> GetList(std::string_view key) const;

    // For what a record cannot do without: these throw JsonError where the two above give nothing.
    JsonDictionary RequireDictionary(std::string_view key) const;
    JsonList RequireList(std::string_view key) const;

    // Throws JsonError when the key is missing or its text names no member.
    template <DescribedEnum E>
    E GetEnum(std::string_view key) const {
        const std::string name = GetString(key);
        if (const auto parsed = ParseEnum<E>(name))
            return *parsed;
        throw JsonError(fmt::format("key = {0} / [{1}] is NOT a member of the enumeration", key, name));
    }

    std::string ToString() const;
};

class JsonList : public boost::json::array {
public:
    using array::array;
    JsonList() = default;
    JsonList(boost::json::array elements) : array(std::move(elements)) {}

    // Nothing when the element is not an object; throws when the index is outside the list.
    std::optional<JsonDictionary> Item(std::size_t index) const;
    // Every element; throws JsonError when one is not an object.
    std::vector<JsonDictionary> Items() const;

    std::string ToString() const;
};

// Writes the members of a record, in order, into an object that may hold them from an earlier write. What is already
// there is brought up to date rather than built again, so a record that goes out again and again costs little:
//     JsonWriter json(kept);
//     json("turn_count", TurnCount);
//     json.Record("mission", Mission);
//     json.Finish();
// A member whose name differs from the one in its place ends the old record there, so the object always reads
// as if built afresh.
class JsonWriter {
public:
    explicit JsonWriter(boost::json::object& record) : m_record(record) {}

    template <class T>
    void operator()(std::string_view key, T&& value) {
        boost::json::value& slot = Slot(key);
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            if (const auto* text = slot.if_string(); text && *text == std::string_view(value))
                return;
        }
        slot = std::forward<T>(value);
    }

    // A nested record, written by its WriteJson(JsonWriter&).
    template <class Nested>
    void Record(std::string_view key, const Nested& nested) {
        Write(Slot(key), nested);
    }

    // A list of records, each written by its WriteJson(JsonWriter&).
    template <class Records>
    void List(std::string_view key, const Records& records) {
        boost::json::value& slot = Slot(key);
        if (!slot.is_array())
            slot.emplace_array();
        boost::json::array& list = slot.get_array();
        list.resize(std::size(records));
        for (std::size_t index = 0; const auto& record : records)
            Write(list[index++], record);
    }

    // Drops the members that this write did not reach.
    void Finish() { Truncate(m_next); }

    template <class Written>
    static JsonDictionary Build(const Written& record) {
        JsonDictionary json;
        JsonWriter writer(json);
        record.WriteJson(writer);
        return json;
    }

private:
    template <class Nested>
    static void Write(boost::json::value& slot, const Nested& nested) {
        if (!slot.is_object())
            slot.emplace_object();
        JsonWriter writer(slot.get_object());
        nested.WriteJson(writer);
        writer.Finish();
    }

    // The member of that name in the next place, which is made for it if need be.
    boost::json::value& Slot(std::string_view key) {
        if (m_next < m_record.size() && m_record.begin()[m_next].key() == key)
            return m_record.begin()[m_next++].value();
        return NewSlot(key);
    }
    boost::json::value& NewSlot(std::string_view key);
    void Truncate(std::size_t size);

    boost::json::object& m_record;
    std::size_t m_next = 0;
};

// The ToJson() of each record, or of each record pointed to.
template <class Records>
JsonList ToJsonList(const Records& records) {
    JsonList list;
    list.reserve(std::size(records));
    for (const auto& record : records) {
        if constexpr (requires { record->ToJson(); })
            list.emplace_back(record->ToJson());
        else
            list.emplace_back(record.ToJson());
    }
    return list;
}

// One new record for each element, filled by its ParseJson().
template <class Record>
std::vector<Record> ParseJsonList(const JsonList& list) {
    std::vector<Record> records;
    for (const JsonDictionary& item : list.Items())
        records.emplace_back().ParseJson(item);
    return records;
}

} // namespace Gostop
