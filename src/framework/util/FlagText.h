// A flag as logs, reports and analytics spell it.
#pragma once

#include <string>

inline std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}
