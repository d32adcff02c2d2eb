// One device's line to the local cloud's server.
#pragma once

#include "platform/CloudError.h"
#include "platform/local/FaultInjector.h"
#include "platform/local/cloud/CloudServer.h"

#include <QScopeGuard>

#include <memory>

namespace Platform {

class CloudLink {
public:
    CloudLink(std::shared_ptr<CloudServer> server, FaultInjector& faults)
        : m_server(std::move(server)), m_faults(faults) {}

    FaultInjector& Faults() const { return m_faults; }

    // Takes as long as a call takes, and throws if the call is spoiled on its way. Gives whether its answer is to be
    // lost on the way back, for a call that can do its work first; any other fails at once.
    Host::Task<bool> Send(std::string call, bool canLoseAnswer = false) const {
        const Fault fault = co_await m_faults.Travel(call);
        if (fault == Fault::Cancel)
            throw CallCancelled();
        if (fault == Fault::Fail || (fault == Fault::LoseAnswer && !canLoseAnswer))
            throw CloudError(CloudErrorCode::Failure, call + " failed");
        co_return fault == Fault::LoseAnswer;
    }

    // Throws while the device is offline.
    CloudServer& Server() const {
        if (!m_faults.IsOnline())
            throw CloudError(CloudErrorCode::Unavailable, "The device is offline");
        return *m_server;
    }

    // While the result lives, a file that another device has locked counts as out of reach at once.
    [[nodiscard]] auto WithoutWaiting() const {
        m_server->file.SetWaitsForLock(false);
        return qScopeGuard([this] { m_server->file.SetWaitsForLock(true); });
    }

private:
    std::shared_ptr<CloudServer> m_server;
    FaultInjector& m_faults;
};

} // namespace Platform
