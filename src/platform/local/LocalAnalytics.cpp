/*
 * Stamps each line with user and time and appends it, unless the report is closed or a fault
 * strikes.
 */
#include "platform/local/LocalAnalytics.h"

#include "host/Clock.h"

#include <stdexcept>

namespace Platform {

void EventReport::Write(boost::json::object line) const {
    // Comes before Meet, so a dropped line neither counts as a call nor uses up a fault rule.
    if (!isOpen)
        return;
    if (m_faults.Meet(m_call) != Fault::None)
        throw std::runtime_error(m_call + " failed");
    line["user"] = userId;
    line["time"] = Host::Clock::Now().toSecsSinceEpoch();
    m_file.Append(line);
}

void EventReport::WriteEvent(const std::string& name, const EventParameters& parameters) const {
    boost::json::object values;
    for (const auto& [key, text] : parameters)
        values[key] = text;
    Write({{"event", name}, {"parameters", values}});
}

void LocalAttribution::Start() {
    if (!m_hasKey)
        throw std::runtime_error("The attribution has no developer key");
    // Must precede the write, or the line about the start would itself be dropped.
    m_report.isOpen = true;
    m_report.Write({{"started", true}, {"debug", m_isDebug}});
}

} // namespace Platform
