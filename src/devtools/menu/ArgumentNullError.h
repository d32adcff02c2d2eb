// Thrown when a caller of the debug menu leaves out something that it needs.
#pragma once

#include <stdexcept>
#include <string>

namespace MIREL::DebugMenu {

struct ArgumentNullError : std::invalid_argument {
    explicit ArgumentNullError(const std::string& name) : invalid_argument("Missing argument: " + name) {}
};

} // namespace MIREL::DebugMenu
