// The cloud platform on this machine. The cloud file plays the server, and what the device keeps lies apart from it in
// the data folder: two processes with different data folders and one cloud file are two devices.
#pragma once

#include "platform/Cloud.h"
#include "platform/local/cloud/LocalDatabase.h"

#include <map>

namespace Platform {

// A device has one sign-in, so the platform is its own only app.
class LocalCloud : public Cloud, private CloudApp, public Host::TaskOwner {
public:
    // The device's files, below the data folder.
    static constexpr std::string_view kSignInFile = "device/sign-in.json";
    static constexpr std::string_view kSignInCopyFile = "sign-in-copy.json";
    static constexpr std::string_view kEarlierSignInFile = "device/earlier-sign-in.json";
    static constexpr std::string_view kCopiesFile = "device/database-copy.json";
    static constexpr std::string_view kPushTopicsFile = "device/push-topics.json";

    LocalCloud(std::shared_ptr<CloudServer> server, std::filesystem::path dataDir, FaultInjector& faults);

    Host::Task<bool> CheckAndFixDependencies() override;
    CloudApp* CreateApp(const CloudAppOptions& options) override;
    CloudApp* CreateEarlierApp(const CloudAppOptions& options) override;
    void SetPushTopicSubscribed(const std::string& topic, bool isSubscribed) override;

private:
    Auth* GetAuth() override { return &m_auth; }
    Database* GetDatabase(const std::string& address) override;

    CloudLink m_link;
    std::filesystem::path m_dataDir;
    LocalAuth m_auth;
    DeviceFile m_copies;
    DeviceFile m_pushTopics;
    std::map<std::string, LocalDatabase> m_databases;
};

} // namespace Platform
