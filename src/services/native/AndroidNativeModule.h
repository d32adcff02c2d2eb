// The native module of an Android phone. A failure of the runtime reaches the caller.
#pragma once

#include "platform/AndroidRuntime.h"
#include "services/native/NativeModule.h"

class AndroidNativeModule : public iNativeModule {
public:
    explicit AndroidNativeModule(std::shared_ptr<Platform::AndroidRuntime> runtime) : m_runtime(std::move(runtime)) {}

    void Initialize() override { m_curActivity = CurrentActivity(); }
    std::string getOSVersion() const override;
    bool Sharing(const std::string& subject, const std::string& title, const std::string& msg,
                 const std::filesystem::path& path) override;
    // Creates the folders that are missing.
    Host::Task<bool> WriteFile(const std::filesystem::path& path, const QByteArray& bytes) override;
    void OpenReview() override;

    static std::string ExtensionToIntentType(std::string_view extension);
    Host::Task<bool> RequestPermission(std::string permission) const;

private:
    Platform::AndroidHandle CurrentActivity() const;
    // Gives the type under which the intent is to be shared.
    std::string Attach(const Platform::AndroidHandle& intent, const std::filesystem::path& path) const;
    void GrantToReceivers(const Platform::AndroidHandle& intent, const Platform::AndroidHandle& file) const;

    std::shared_ptr<Platform::AndroidRuntime> m_runtime;
    Platform::AndroidHandle m_curActivity;
};
