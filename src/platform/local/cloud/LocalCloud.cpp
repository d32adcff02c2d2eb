/*
 * Assembles the device's side of the cloud from one link and the files below the data folder.
 * Sign-in, database copies and push topics each have files of their own, and every database shares
 * the same sign-in and the same file of copies. Injected faults make app and database creation
 * give null.
 */
#include "platform/local/cloud/LocalCloud.h"

namespace Platform {

LocalCloud::LocalCloud(std::shared_ptr<CloudServer> server, std::filesystem::path dataDir, FaultInjector& faults)
    : m_link(std::move(server), faults), m_dataDir(std::move(dataDir)),
      m_auth(m_link, m_dataDir / kSignInFile, m_dataDir / kSignInCopyFile), m_copies(m_dataDir / kCopiesFile),
      m_pushTopics(m_dataDir / kPushTopicsFile) {}

Host::Task<bool> LocalCloud::CheckAndFixDependencies() {
    co_await m_link.Send("cloud.checkDependencies");
    co_return true;
}

CloudApp* LocalCloud::CreateApp(const CloudAppOptions&) {
    return m_link.Faults().Meet("cloud.createApp") == Fault::None ? static_cast<CloudApp*>(this) : nullptr;
}

CloudApp* LocalCloud::CreateEarlierApp(const CloudAppOptions& options) {
    CloudApp* app = CreateApp(options);
    // The earlier session is adopted only once the app exists, so a failed creation leaves its
    // file untouched.
    if (app)
        m_auth.AdoptSession(m_dataDir / kEarlierSignInFile);
    return app;
}

void LocalCloud::SetPushTopicSubscribed(const std::string& topic, bool isSubscribed) {
    if (m_link.Faults().Meet("cloud.setPushTopic") == Fault::None)
        m_pushTopics.Set(topic, isSubscribed);
}

Database* LocalCloud::GetDatabase(const std::string& address) {
    if (m_link.Faults().Meet("cloud.openDatabase") != Fault::None)
        return nullptr;
    // A database is built at the first request for its address. Map entries do not move, so
    // pointers given out earlier stay valid as others are added.
    return &m_databases.try_emplace(address, m_link, m_auth, m_copies, address).first->second;
}

} // namespace Platform
