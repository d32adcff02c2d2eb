// Reads back what the local services wrote to the reports folder of the running app.
#pragma once

#include <boost/json/object.hpp>

#include <set>
#include <string>
#include <vector>

namespace Reports {

// The lines of one report, such as "analytics", since the last call.
std::vector<boost::json::object> TakeLines(const std::string& report);

// The events among them, each as "name key=value key=value", without the parameters named.
std::vector<std::string> TakeEvents(const std::string& report, const std::set<std::string>& without = {});

} // namespace Reports
