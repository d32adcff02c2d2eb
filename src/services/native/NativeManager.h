// The app's one door to the device: the network's state, the share sheet, files and the store's review page.
#pragma once

#include "framework/Singleton.h"
#include "services/native/NativeModule.h"

#include <memory>

class NativeManager : public Vosk::Singleton<NativeManager> {
public:
    void Initialize() override;

    // Whether the device reaches a network and, if that is asked for too, the cloud database is connected.
    static bool isNetworkConnected(bool firebaseConnect);

    std::string getOSVersion() const { return Module().getOSVersion(); }
    void Sharing(const std::string& subject, const std::string& title, const std::string& msg,
                 const std::filesystem::path& path = {}) const {
        Module().Sharing(subject, title, msg, path);
    }
    Host::Task<bool> WriteFile(const std::filesystem::path& path, const QByteArray& bytes) const {
        return Module().WriteFile(path, bytes);
    }
    void OpenReview() const { Module().OpenReview(); }

private:
    void OnCreateInstance() override { Initialize(); }
    iNativeModule& Module() const;

    std::unique_ptr<iNativeModule> m_module;
};
