#include "Game/Data/player/EventIds.h"

#include "host/PerApp.h"

#include <boost/json.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <random>

namespace {

using Source = std::function<std::uint64_t()>;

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

bool EventIds::Holds(std::uint64_t id) const {
    return std::ranges::find(m_ids, id) != m_ids.end();
}

void EventIds::Add(std::uint64_t id) {
    m_isKnown = true;
    if (Holds(id))
        return;
    m_ids.push_back(id);
    if (m_ids.size() > kMost)
        m_ids.erase(m_ids.begin(), m_ids.end() - kMost);
}

void EventIds::Merge(const EventIds& other) {
    for (const std::uint64_t id : other.m_ids)
        Add(id);
}

EventIds::Lack EventIds::LacksOf(const EventIds& other) const {
    if (!m_isKnown || !other.m_isKnown)
        return Lack::Unknown;
    auto lackable = other.m_ids.begin();
    if (m_ids.size() >= kMost) {
        const auto newestShared = std::ranges::find_if(other.m_ids.rbegin(), other.m_ids.rend(),
                                                       [this](std::uint64_t id) { return Holds(id); });
        if (newestShared == other.m_ids.rend())
            return other.m_ids.empty() ? Lack::None : Lack::Unknown;
        lackable = newestShared.base();
    }
    return std::any_of(lackable, other.m_ids.end(), [this](std::uint64_t id) { return !Holds(id); }) ? Lack::Some
                                                                                                     : Lack::None;
}

std::string EventIds::Text(std::uint64_t id) {
    return fmt::format("{:016x}", id);
}

std::optional<std::uint64_t> EventIds::FromText(const boost::json::value& text) {
    const auto* digits = text.if_string();
    std::uint64_t id = 0;
    if (!digits || digits->size() != 16)
        return std::nullopt;
    const char* const end = digits->data() + digits->size();
    const auto [stop, error] = std::from_chars(digits->data(), end, id, 16);
    return error == std::errc() && stop == end ? std::optional(id) : std::nullopt;
}

boost::json::array EventIds::ToJson() const {
    boost::json::array json;
    for (const std::uint64_t id : m_ids)
        json.emplace_back(Text(id));
    return json;
}

EventIds EventIds::FromJson(const boost::json::value* json) {
    const auto* list = json ? json->if_array() : nullptr;
    if (!list)
        return None();
    EventIds ids;
    for (const boost::json::value& entry : *list)
        if (const std::optional<std::uint64_t> id = FromText(entry))
            ids.Add(*id);
    return ids;
}
