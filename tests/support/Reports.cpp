/*
 * Takes a report by reading its file, one JSON object a line, and then deleting it, so that the
 * next call finds only what was written since. TakeEvents goes through TakeLines and so uses up
 * the lines that are not events too.
 */
#include "support/Reports.h"

#include "host/App.h"

#include <boost/json/parse.hpp>

#include <fstream>

namespace Reports {

std::vector<boost::json::object> TakeLines(const std::string& report) {
    const auto path = Host::App::Instance().DataDir() / "reports" / (report + ".jsonl");
    std::vector<boost::json::object> lines;
    // A file that does not exist gives no lines, and removing it is no error.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(boost::json::parse(line).as_object());
    std::filesystem::remove(path);
    return lines;
}

std::vector<std::string> TakeEvents(const std::string& report, const std::set<std::string>& without) {
    std::vector<std::string> events;
    for (const boost::json::object& line : TakeLines(report)) {
        if (!line.contains("event"))
            continue;
        std::string& event = events.emplace_back(line.at("event").as_string());
        for (const auto& [key, value] : line.at("parameters").as_object())
            if (!without.contains(key))
                event.append(" ").append(key).append("=").append(value.as_string());
    }
    return events;
}

} // namespace Reports
