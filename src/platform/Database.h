// The cloud's realtime database: one JSON tree, addressed by '/'-separated paths.
#pragma once

#include "host/Task.h"
#include "platform/CloudError.h"
#include "platform/DataSnapshot.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

// Nodes that the device's client keeps itself. They can be read and listened to.
inline constexpr const char* kConnectedPath = "/.info/connected";
inline constexpr const char* kServerTimeOffsetPath = ".info/serverTimeOffset";

struct ValueChange {
    DataSnapshot snapshot;
    std::optional<CloudError> error; // A listener hears nothing more after an error.
};

// No call completes before it returns. One that fails throws a CloudError or CallCancelled.
class Database {
public:
    using Listener = std::function<void(const ValueChange&)>;

    // Listening lasts until this is reset or destroyed.
    using Subscription = std::shared_ptr<void>;

    // Gives the node's new value from its present one, or nothing to leave it alone.
    using Transaction = std::function<std::optional<boost::json::value>(const DataSnapshot&)>;

    virtual ~Database() = default;

    // From now on the device keeps a copy of what it has seen, from which it reads while offline.
    virtual void EnablePersistence() = 0;
    virtual void KeepSynced(std::string path) = 0;

    // Offline, a node of which the device has no copy fails; it never reads as missing.
    virtual Host::Task<DataSnapshot> Read(std::string path) = 0;

    // Replaces the node; null removes it. Offline a write fails, and is not kept for later.
    virtual Host::Task<> Write(std::string path, boost::json::value value) = 0;

    // No other write comes between the transaction's look at the node and its change. True when it made one.
    virtual Host::Task<bool> RunTransaction(std::string path, Transaction transaction) = 0;

    // The listener hears the node's present value, and then each change.
    [[nodiscard]] virtual Subscription Listen(std::string path, Listener listener) = 0;
};

} // namespace Platform
