// The values that a remote configuration service may set.
#pragma once

#include <fmt/format.h>

#include <map>
#include <string>

struct RemoteConfig {
    static inline const std::map<std::string, int> defaultDict{{"appVersionMin", -1}};

    int appVersionMin = 0;

    std::string ToString() const { return fmt::format("appVersionMin: {0}", appVersionMin); }
};
