// What each platform must supply behind NativeManager.
#pragma once

#include "host/Task.h"

#include <QByteArray>

#include <filesystem>
#include <string>

class iNativeModule {
public:
    virtual ~iNativeModule() = default;

    virtual void Initialize() = 0;
    virtual std::string getOSVersion() const = 0;
    // Opens the share sheet for the text, with the file if it exists. False when the sheet could not be started.
    virtual bool Sharing(const std::string& subject, const std::string& title, const std::string& msg,
                         const std::filesystem::path& path) = 0;
    // Makes the bytes the file's whole content. A failure is logged and gives false.
    virtual Host::Task<bool> WriteFile(const std::filesystem::path& path, const QByteArray& bytes) = 0;
    virtual void OpenReview() = 0;

protected:
    // Throws unless every byte has reached the file.
    static void WriteAllBytes(const std::filesystem::path& path, const QByteArray& bytes);
};
