// The way into the cloud platform: its apps, each with authentication and databases, and its push topics.
#pragma once

#include "platform/Auth.h"
#include "platform/Database.h"

#include <string>

namespace Platform {

struct CloudAppOptions {
    std::string ApiKey;
    std::string AppId;
    std::string ProjectId;
    std::string DatabaseUrl;
};

// Whatever the platform hands out lives as long as it does. What it cannot make is null.
class CloudApp {
public:
    virtual ~CloudApp() = default;

    virtual Auth* GetAuth() = 0;
    virtual Database* GetDatabase(const std::string& address) = 0;
};

class Cloud {
public:
    virtual ~Cloud() = default;

    // Repairs what it can, and tells whether the device has all that the platform needs.
    virtual Host::Task<bool> CheckAndFixDependencies() = 0;

    virtual CloudApp* CreateApp(const CloudAppOptions& options) = 0;

    // An app whose authentication carries the user that the game's earlier installation left signed in, if any.
    virtual CloudApp* CreateEarlierApp(const CloudAppOptions& options) = 0;

    virtual void SetPushTopicSubscribed(const std::string& topic, bool isSubscribed) = 0;
};

} // namespace Platform
