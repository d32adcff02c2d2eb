// Writes failure reports to reports/crashes.jsonl in the data folder.
#pragma once

#include "host/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/local/JsonLinesFile.h"

namespace Platform {

// Needs no opening and consults no fault rules, so a failure is reported even while the other
// services are being spoiled.
class LocalCrashReporter : public CrashReporter {
public:
    explicit LocalCrashReporter(const std::filesystem::path& dataDir) : m_file(dataDir / "reports/crashes.jsonl") {}

    void SetUserId(std::string userId) override { m_userId = std::move(userId); }

    // Keeps the text of what() but not the exception's type. The user is empty until SetUserId is
    // called.
    void LogException(const std::exception& exception) override {
        m_file.Append(
            {{"time", Host::Clock::Now().toSecsSinceEpoch()}, {"user", m_userId}, {"exception", exception.what()}});
    }

private:
    JsonLinesFile m_file;
    std::string m_userId;
};

} // namespace Platform
