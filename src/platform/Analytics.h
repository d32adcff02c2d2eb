// The two services that hear what players do: event analytics and install attribution. Any call may throw.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetDebug(bool isDebug) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual void SetCustomerUserId(std::string userId) = 0;
    virtual void SendEvent(const std::string& name, const EventParameters& values) = 0;
};

} // namespace Platform
