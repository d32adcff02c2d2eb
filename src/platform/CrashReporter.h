// Collects the failures that the game survives but its makers should hear of.
#pragma once

#include <exception>
#include <string>

namespace Platform {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUserId(std::string userId) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

} // namespace Platform
