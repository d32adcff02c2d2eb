// The native module of a device without a share sheet or a store: it only says what it was asked for.
#pragma once

#include "services/native/NativeModule.h"

class MockNativeModule : public iNativeModule {
public:
    void Initialize() override;
    std::string getOSVersion() const override;
    bool Sharing(const std::string& subject, const std::string& title, const std::string& msg,
                 const std::filesystem::path& path) override;
    Host::Task<bool> WriteFile(const std::filesystem::path& path, const QByteArray& bytes) override;
    void OpenReview() override;
};
