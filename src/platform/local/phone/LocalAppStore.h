// An app store that has no files: it offers the version code that store.json in the data folder names as "available",
// and only notes its download and installation there. Reviews are kept in the same file.
// Its calls are "store.check", "store.download", "store.install", "review.request" and "review.launch".
#pragma once

#include "platform/AppStore.h"
#include "platform/local/DeviceFile.h"
#include "platform/local/FaultInjector.h"

namespace Platform {

class LocalAppStore : public StoreUpdates, public StoreReview {
public:
    LocalAppStore(const std::filesystem::path& dataDir, FaultInjector& faults)
        : m_file(dataDir / "store.json"), m_faults(faults) {}

    void Offer(int versionCode) { m_file.Set("available", versionCode); }

    Host::Task<UpdateInfo> RequestUpdateInfo() override;
    Host::Task<UpdateOutcome> StartUpdate(UpdateInfo info, UpdateKind kind) override;
    Host::Task<UpdateError> CompleteUpdate() override;
    bool IsAsking() const override { return m_openScreens > 0; }

    Host::Task<ReviewError> RequestReviewFlow() override;
    Host::Task<ReviewError> LaunchReviewFlow() override;

private:
    int Version(std::string_view key) const;
    bool HasDownload() const { return Version("downloaded") > Version("installed"); }

    DeviceFile m_file;
    FaultInjector& m_faults;
    int m_openScreens = 0;
};

} // namespace Platform
