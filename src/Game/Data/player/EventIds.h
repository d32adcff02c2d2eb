// The latest events of a player's record that the player would miss if the record gave way to another copy: each
// finished game (draws too), points granted for a watched ad, a revive by ad and a void. Each event has an id of its
// own, drawn when it happens, so two copies tell which of them holds what the other lacks, whatever the devices that
// wrote them have numbered.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/json/fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EventIds {
public:
    // Enough for any gap between two devices of one player.
    static constexpr std::size_t kMost = 256;

    // 64 bits from the system's random source: never the game's seeded generator, which two devices may share.
    static std::uint64_t Draw();
    // Replaces that source, until an empty one puts it back. For tests.
    static void SetSource(std::function<std::uint64_t()> source);

    // A new record starts with an empty list; a record of an earlier build has none, and is told apart from another
    // copy by its lists of writes, its version and its content instead.
    static EventIds None() { return EventIds(false); }
    EventIds() = default;

    bool IsKnown() const { return m_isKnown; }
    // A list begun on a record of an earlier build does not hold the events that came before it, as a full list has
    // lost its oldest.
    bool HasLostItsStart() const { return m_hasLostItsStart || m_ids.size() >= kMost; }
    // Oldest first, those that the record holds and those that it gave up alike.
    const std::vector<std::uint64_t>& Ids() const { return m_ids; }
    // Whether the list knows of the event: the record holds it, or the player gave it up in a choice.
    bool Knows(std::uint64_t id) const;
    bool IsGivenUp(std::uint64_t id) const;
    // Whether the record holds the event itself, not given up.
    bool Holds(std::uint64_t id) const { return Knows(id) && !IsGivenUp(id); }

    // A new event that the record holds: the newest. The oldest goes once there are more than kMost.
    void Add(std::uint64_t id);
    // After a choice: takes in the events of the record that gave way, as given up, so that no device asks about
    // them again.
    void Merge(const EventIds& other);
    // An event that the record holds no longer, as a payment that came back: a copy of the record, restored or read
    // again, must not find it held.
    void GiveUp(std::uint64_t id);

    enum class Lack {
        None,
        Some,
        Unknown, // a side has no list, or this one has lost its start and shares no id with the other
    };
    BOOST_DESCRIBE_NESTED_ENUM(Lack, None, Some, Unknown)
    // Whether `other` holds an event that this list does not know. A list that has lost its start may hold what it no
    // longer knows, so only those of the other's that came after the newest id the two share can be lacked. One given
    // up is never lacked, and nothing is lacked of a list that holds no event, even by a list of an earlier build,
    // which is no list.
    Lack LacksOf(const EventIds& other) const;

    bool operator==(const EventIds&) const = default;

    // An id as 16 hexadecimal digits: a text, since a JSON number cannot hold 64 bits everywhere. The list writes one
    // that was given up with a "~" ahead, and one that has lost its start begins with "?".
    static std::string Text(std::uint64_t id);
    static std::optional<std::uint64_t> FromText(std::string_view digits);
    // Nothing where the value is no such text.
    static std::optional<std::uint64_t> FromText(const boost::json::value& text);

    boost::json::array ToJson() const;
    // Null, or anything but an array, is no list. An entry that cannot be an id is left out.
    static EventIds FromJson(const boost::json::value* json);

private:
    explicit EventIds(bool isKnown) : m_isKnown(isKnown) {}

    void Add(std::uint64_t id, bool isGivenUp);

    std::vector<std::uint64_t> m_ids;
    std::vector<std::uint64_t> m_givenUp; // a part of m_ids, in the same order
    bool m_isKnown = true;
    bool m_hasLostItsStart = false;
};
