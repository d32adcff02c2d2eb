// Write what the analytics and the attribution are told to reports/analytics.jsonl and reports/attribution.jsonl in the
// data folder. Their calls are "analytics.send" and "attribution.send".
#pragma once

#include "platform/Analytics.h"
#include "platform/local/FaultInjector.h"
#include "platform/local/JsonLinesFile.h"

namespace Platform {

// The report file of one service, which drops everything until it is opened.
class EventReport {
public:
    EventReport(const std::filesystem::path& dataDir, const std::string& service, FaultInjector& faults)
        : m_file(dataDir / "reports" / (service + ".jsonl")), m_call(service + ".send"), m_faults(faults) {}

    // Throws std::runtime_error when any fault strikes, and then writes nothing. It sets "user"
    // and "time" itself, replacing entries of those names in the line.
    void Write(boost::json::object line) const;
    // The parameters go into an object of their own, so one named "user" or "time" does not clash
    // with the stamp.
    void WriteEvent(const std::string& name, const EventParameters& parameters) const;

    // Lines written while this is false are lost, not kept for later.
    bool isOpen = false;
    // Read at each write, so a change affects later lines and leaves earlier ones under the former
    // user.
    std::string userId;

private:
    JsonLinesFile m_file;
    std::string m_call;
    // Held by reference, so the injector must outlive the report.
    FaultInjector& m_faults;
};

// Its report opens and closes with SetCollectionEnabled, and starts closed.
class LocalAnalytics : public Analytics {
public:
    LocalAnalytics(const std::filesystem::path& dataDir, FaultInjector& faults)
        : m_report(dataDir, "analytics", faults) {}

    void SetCollectionEnabled(bool isEnabled) override { m_report.isOpen = isEnabled; }
    void SetUserId(std::string userId) override { m_report.userId = std::move(userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        m_report.Write({{"property", name}, {"value", value}});
    }
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        m_report.WriteEvent(name, parameters);
    }

private:
    EventReport m_report;
};

// Needs Initialize with a key that is not empty, then Start, which opens the report. Nothing here
// closes it again, and events sent before Start are dropped.
class LocalAttribution : public Attribution {
public:
    LocalAttribution(const std::filesystem::path& dataDir, FaultInjector& faults)
        : m_report(dataDir, "attribution", faults) {}

    // Appears only in the line that Start writes, so a later change leaves no trace until Start is
    // called again.
    void SetDebug(bool isDebug) override { m_isDebug = isDebug; }
    void Initialize(const std::string& developerKey, const std::string&) override { m_hasKey = !developerKey.empty(); }
    void Start() override;
    void SetCustomerUserId(std::string userId) override { m_report.userId = std::move(userId); }
    void SendEvent(const std::string& name, const EventParameters& values) override {
        m_report.WriteEvent(name, values);
    }

private:
    EventReport m_report;
    bool m_isDebug = false;
    bool m_hasKey = false;
};

} // namespace Platform
