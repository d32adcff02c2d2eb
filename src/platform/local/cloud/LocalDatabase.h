// The device's side of one of the local cloud's databases. While the server is out of reach, because the device is
// offline or the cloud file cannot be used, reads come from the device's copy and writes fail.
#pragma once

#include "platform/Database.h"
#include "platform/local/cloud/LocalAuth.h"

#include <set>

namespace Platform {

class LocalDatabase : public QObject, public Database, public Host::TaskOwner {
public:
    LocalDatabase(CloudLink link, const LocalAuth& auth, DeviceFile& copies, std::string address);

    void EnablePersistence() override { m_keepsCopies = true; }
    void KeepSynced(std::string path) override { m_syncedPaths.insert(std::move(path)); }
    Host::Task<DataSnapshot> Read(std::string path) override;
    Host::Task<> Write(std::string path, boost::json::value value) override;
    Host::Task<bool> RunTransaction(std::string path, Transaction transaction) override;
    Subscription Listen(std::string path, Listener listener) override;

private:
    struct Watch {
        std::string path;
        Listener listener;
        std::optional<DataSnapshot> lastHeard;
        bool isActive = false;
    };

    DataSnapshot ReadNow(const Session& session, const std::string& path);
    DataSnapshot ReadDocument(const Session& session, const NodePath& node);
    bool ReachesServer();
    void KeepCopy(const NodePath& node, const DataSnapshot& document);
    std::string CopyKey(const NodePath& node) const { return m_address + " " + node.Document(); }

    Host::Task<> StartWatching(std::weak_ptr<Watch> watch, std::string path);
    Host::Task<> WatchOtherDevices();
    void Refresh();
    void TellWatchers();
    void Tell(const std::weak_ptr<Watch>& watch);
    std::optional<ValueChange> LookAt(const std::string& path);

    CloudLink m_link;
    const LocalAuth& m_auth;
    DeviceFile& m_copies;
    std::string m_address;
    bool m_keepsCopies = false;
    std::set<std::string> m_syncedPaths;
    std::vector<std::weak_ptr<Watch>> m_watches;
};

} // namespace Platform
