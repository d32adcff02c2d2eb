/*
 * Reads, changes and watches nodes of one database through the link to the server. Each successful
 * server read or change can leave a copy of its whole document on the device, and ReadDocument
 * falls back to that copy when the server fails. Listeners are served by polling: a timer, a
 * network change or the device's own write leads to TellWatchers, which reads each watched node
 * again and reports only what differs from the value last heard.
 */
#include "platform/local/cloud/LocalDatabase.h"

#include "host/Clock.h"
#include "host/PlatformLog.h"
#include "platform/Troubles.h"

namespace Platform {
namespace {

// A file gives no notice when another device writes to it.
constexpr double kSecondsBetweenLooks = 5;

bool IsClientNode(std::string_view path) {
    return path == kConnectedPath || path == kServerTimeOffsetPath;
}

} // namespace

LocalDatabase::LocalDatabase(CloudLink link, const LocalAuth& auth, DeviceFile& copies, std::string address)
    : m_link(std::move(link)), m_auth(auth), m_copies(copies), m_address(std::move(address)) {
    connect(&m_link.Faults(), &FaultInjector::networkChanged, this, &LocalDatabase::Refresh);
    WatchOtherDevices();
}

Host::Task<DataSnapshot> LocalDatabase::Read(std::string path) {
    // The session is taken before the wait, so a sign-in or sign-out on the way does not change
    // whose call this is.
    const Session session = m_auth.CurrentSession();
    co_await m_link.Send("database.read");
    co_return ReadNow(session, path);
}

Host::Task<> LocalDatabase::Write(std::string path, boost::json::value value) {
    co_await RunTransaction(std::move(path), [value](const DataSnapshot&) { return std::optional(value); });
}

Host::Task<bool> LocalDatabase::RunTransaction(std::string path, Transaction transaction) {
    const Session session = m_auth.CurrentSession();
    const bool isAnswerLost = co_await m_link.Send("database.write", true);

    const NodePath node(path);
    bool isChanged = false;
    // The changed document is committed and copied before a lost answer is reported, so a caller
    // that gets that failure may still find its write in place. When the device is offline,
    // Server() throws and the transaction function never runs.
    KeepCopy(node, m_link.Server().documents.Update({m_address, session.token}, node, [&](const DataSnapshot& current) {
        auto value = transaction(current);
        isChanged = value.has_value();
        return value;
    }));
    // The device hears of the change later, as it would of another device's.
    if (isAnswerLost)
        throw CloudError(CloudErrorCode::Failure, "database.write failed on its way back");
    TellWatchers();
    co_return isChanged;
}

Database::Subscription LocalDatabase::Listen(std::string path, Listener listener) {
    auto watch = std::make_shared<Watch>(Watch{path, std::move(listener)});
    // The list holds weak pointers only; the returned subscription keeps the watch alive, and
    // dropping it ends the listening. Expired entries are cleared here, at the next Listen.
    std::erase_if(m_watches, [](const auto& other) { return other.expired(); });
    m_watches.push_back(watch);
    StartWatching(watch, std::move(path));
    return watch;
}

DataSnapshot LocalDatabase::ReadNow(const Session& session, const std::string& path) {
    if (path == kConnectedPath)
        return DataSnapshot(ReachesServer());
    if (path == kServerTimeOffsetPath)
        return DataSnapshot(m_link.Faults().ClockSkew().count());
    const NodePath node(path);
    return node.Find(ReadDocument(session, node));
}

DataSnapshot LocalDatabase::ReadDocument(const Session& session, const NodePath& node) {
    try {
        DataSnapshot document = m_link.Server().documents.Read({m_address, session.token}, node);
        KeepCopy(node, document);
        return document;
    } catch (const CloudError& error) {
        // Also when the cloud file has been replaced and no longer knows the user: the player can still play on.
        const boost::json::value* copy = m_copies.Find(CopyKey(node));
        // The copy's key names the address and the document, not who is signed in. With a copy of
        // "users/A" on the device and B signed in, the owner differs and the server's error goes
        // on to the caller.
        const bool mayRead = !node.Owner() || node.Owner() == session.user.UserId;
        if (!copy || !mayRead)
            throw;
        // Without a copy the caller reports the failure itself.
        if (dynamic_cast<const UnreadableCloudFile*>(&error))
            Troubles::Get().Tell(Trouble::CloudUnreadable);
        return DataSnapshot(*copy);
    }
}

bool LocalDatabase::ReachesServer() {
    try {
        // This document has no owner, so it can be read without a session token and the answer
        // depends on the server alone. A missing row also counts as reached.
        m_link.Server().documents.Read({m_address}, NodePath("services"));
        return true;
    } catch (const CloudError&) {
        return false;
    }
}

void LocalDatabase::KeepCopy(const NodePath& node, const DataSnapshot& document) {
    if (m_keepsCopies)
        m_copies.Set(CopyKey(node), document.Value());
}

Host::Task<> LocalDatabase::StartWatching(std::weak_ptr<Watch> watch, std::string path) {
    Fault fault = Fault::None;
    // The client nodes are answered on the device, so a fault on "database.listen" does not touch
    // them.
    if (IsClientNode(path))
        co_await Host::Delay(0);
    else
        fault = co_await m_link.Faults().Travel("database.listen");

    // The subscription may have been dropped during the wait, which is why the coroutine holds
    // only a weak pointer across it.
    const auto started = watch.lock();
    if (!started)
        co_return;
    // Until this point the watch is inactive and TellWatchers passes over it, so a listener hears
    // nothing before its start has succeeded.
    started->isActive = fault == Fault::None;
    if (started->isActive)
        Tell(watch);
    else
        started->listener({.error = CloudError(CloudErrorCode::Failure, "database.listen failed")});
}

Host::Task<> LocalDatabase::WatchOtherDevices() {
    for (;;) {
        co_await Host::Delay(kSecondsBetweenLooks);
        Refresh();
    }
}

void LocalDatabase::Refresh() {
    // The result is dropped on purpose: the read itself renews the device's copy through KeepCopy,
    // even when nobody listens to the path.
    for (const std::string& path : m_syncedPaths)
        LookAt(path);
    TellWatchers();
}

// A listener may start or end others, so the list is copied.
void LocalDatabase::TellWatchers() {
    for (const auto& watch : std::vector(m_watches))
        Tell(watch);
}

void LocalDatabase::Tell(const std::weak_ptr<Watch>& watch) {
    // The lock keeps the watch alive while its listener runs, even if the listener drops its own
    // subscription.
    const auto listening = watch.lock();
    if (!listening || !listening->isActive)
        return;
    const std::optional<ValueChange> change = LookAt(listening->path);
    // Before the first report lastHeard is empty and equals no snapshot, so even a missing node is
    // reported once. After that, a 5 read again as 5 stays silent, and a 6 is told.
    if (!change || (!change->error && change->snapshot == listening->lastHeard))
        return;
    // Both fields are set before the call, so a nested Tell from within the listener does not
    // repeat the same value. An error ends the watch, since nothing sets it active again.
    listening->lastHeard = change->snapshot;
    listening->isActive = !change->error;
    Host::Guarded([&] { listening->listener(*change); });
}

// Nothing while the node's value cannot be known.
std::optional<ValueChange> LocalDatabase::LookAt(const std::string& path) {
    const auto neverHoldUpAFrame = m_link.WithoutWaiting();
    try {
        return ValueChange{ReadNow(m_auth.CurrentSession(), path)};
    } catch (const CloudError& error) {
        // An unreachable server without a usable copy gives nothing, and the watch stays active
        // for the next look. Other errors, such as a denied permission, reach the listener and end
        // its watch.
        return error.code == CloudErrorCode::Unavailable ? std::nullopt : std::optional(ValueChange{.error = error});
    }
}

} // namespace Platform
