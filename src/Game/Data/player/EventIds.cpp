/*
 * Keeps event ids oldest first and compares two lists to tell whether one record would lose events
 * by giving way to another. m_isKnown is false for a record without a list, and m_hasLostItsStart
 * marks a list that began late. Ids get in only through the private Add, from Merge and FromJson
 * too, so repeats and the limit are handled in one place.
 */
#include "Game/Data/player/EventIds.h"

#include "host/PerApp.h"

#include <boost/json.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <random>

namespace {

using Source = std::function<std::uint64_t()>;

constexpr std::string_view kLostStart = "?";

std::uint64_t FromSystem() {
    std::random_device system;
    static_assert(sizeof(std::random_device::result_type) >= 4);
    return (static_cast<std::uint64_t>(system()) << 32) ^ static_cast<std::uint32_t>(system());
}

} // namespace

std::uint64_t EventIds::Draw() {
    const Source& source = Host::PerApp<Source>();
    return source ? source() : FromSystem();
}

void EventIds::SetSource(std::function<std::uint64_t()> source) {
    Host::PerApp<Source>() = std::move(source);
}

bool EventIds::Knows(std::uint64_t id) const {
    return std::ranges::find(m_ids, id) != m_ids.end();
}

bool EventIds::IsGivenUp(std::uint64_t id) const {
    return std::ranges::find(m_givenUp, id) != m_givenUp.end();
}

void EventIds::Add(std::uint64_t id) {
    Add(id, false);
}

void EventIds::Add(std::uint64_t id, bool isGivenUp) {
    // The record's events before this one are those of a copy that kept none.
    m_hasLostItsStart = m_hasLostItsStart || !m_isKnown;
    // Set after the line above has read the old value, or a list begun late would look complete.
    m_isKnown = true;
    // A known id keeps its place and its state, so merging does not give up an event that this
    // record holds.
    if (Knows(id))
        return;
    m_ids.push_back(id);
    if (isGivenUp)
        m_givenUp.push_back(id);
    if (m_ids.size() <= kMost)
        return;
    m_hasLostItsStart = false; // a full list says so itself
    // With 257 ids `gone` points at the second, and the first is dropped. m_givenUp is cleaned
    // while the ids to be dropped are still there to compare with.
    const auto gone = m_ids.end() - kMost;
    std::erase_if(m_givenUp, [&](std::uint64_t given) { return std::find(m_ids.begin(), gone, given) != gone; });
    m_ids.erase(m_ids.begin(), gone);
}

// A list that an earlier build dropped stays unknown: what was given up tells nothing of what the record holds.
void EventIds::Merge(const EventIds& other) {
    if (!m_isKnown)
        return;
    for (const std::uint64_t id : other.m_ids)
        Add(id, true);
}

void EventIds::GiveUp(std::uint64_t id) {
    if (!Holds(id))
        return;
    // In the order of the ids, as the others are.
    std::vector<std::uint64_t> givenUp;
    // operator== compares m_givenUp by position, and FromJson rebuilds it in the order of m_ids,
    // so an id simply appended could make a list differ from its own reread copy.
    std::ranges::copy_if(m_ids, std::back_inserter(givenUp),
                         [&](std::uint64_t known) { return known == id || IsGivenUp(known); });
    m_givenUp = std::move(givenUp);
}

EventIds::Lack EventIds::LacksOf(const EventIds& other) const {
    // A list that holds no event lacks nothing to another, whatever that one knows.
    if (other.m_isKnown && !other.m_hasLostItsStart && other.m_ids.size() == other.m_givenUp.size())
        return Lack::None;
    if (!m_isKnown || !other.m_isKnown)
        return Lack::Unknown;
    auto lackable = other.m_ids.begin();
    if (HasLostItsStart()) {
        const auto newestShared = std::ranges::find_if(other.m_ids.rbegin(), other.m_ids.rend(),
                                                       [this](std::uint64_t id) { return Knows(id); });
        if (newestShared == other.m_ids.rend())
            return std::ranges::all_of(other.m_ids, [&](std::uint64_t id) { return other.IsGivenUp(id); })
                       ? Lack::None
                       : Lack::Unknown;
        // base() points one past the shared id, where the search then starts. If this list has
        // lost its start and knows 7 and 9, and the other has 5, 7 and 12, the newest shared id is
        // 7: 5 is passed over, and 12 gives Some unless the other gave it up.
        lackable = newestShared.base();
    }
    const bool isLacking =
        std::any_of(lackable, other.m_ids.end(), [&](std::uint64_t id) { return !Knows(id) && !other.IsGivenUp(id); });
    return isLacking ? Lack::Some : Lack::None;
}

std::string EventIds::Text(std::uint64_t id) {
    return fmt::format("{:016x}", id);
}

std::optional<std::uint64_t> EventIds::FromText(std::string_view digits) {
    std::uint64_t id = 0;
    if (digits.size() != 16)
        return std::nullopt;
    // from_chars stops quietly at the first character that is no digit, so the text counts as an
    // id only if all 16 were read.
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, id, 16);
    return error == std::errc() && stop == end ? std::optional(id) : std::nullopt;
}

std::optional<std::uint64_t> EventIds::FromText(const boost::json::value& text) {
    const auto* digits = text.if_string();
    return digits ? FromText(std::string_view(*digits)) : std::nullopt;
}

boost::json::array EventIds::ToJson() const {
    boost::json::array json;
    if (m_hasLostItsStart)
        json.emplace_back(kLostStart);
    for (const std::uint64_t id : m_ids)
        json.emplace_back((IsGivenUp(id) ? "~" : "") + Text(id));
    return json;
}

EventIds EventIds::FromJson(const boost::json::value* json) {
    const auto* list = json ? json->if_array() : nullptr;
    if (!list)
        return None();
    // Starts as known, so an empty array is a list without events, not None, and the first Add
    // does not mark a lost start.
    EventIds ids;
    for (const boost::json::value& entry : *list) {
        const auto* text = entry.if_string();
        std::string_view digits = text ? std::string_view(*text) : std::string_view();
        if (digits == kLostStart && ids.m_ids.empty()) {
            ids.m_hasLostItsStart = true;
            continue;
        }
        const bool isGivenUp = digits.starts_with('~');
        if (const std::optional<std::uint64_t> id = FromText(isGivenUp ? digits.substr(1) : digits))
            ids.Add(*id, isGivenUp);
    }
    return ids;
}
