// What the running app calls itself.
#pragma once

#include <string>

struct ProjectInfo {
    ProjectInfo();

    std::string ProductName;
    std::string Identifier;
    std::string Version;
    std::string EngineVersion;
};
