#include "services/native/MockNativeModule.h"

#include "framework/log/Debug.h"
#include "framework/toast/Toast.h"

#include <QSysInfo>

void MockNativeModule::Initialize() {
    Debug::LogVerb("Mock native module initialize.");
}

std::string MockNativeModule::getOSVersion() const {
    return QSysInfo::prettyProductName().toStdString();
}

bool MockNativeModule::Sharing(const std::string& subject, const std::string& title, const std::string& msg,
                               const std::filesystem::path& path) {
    const std::string summary = fmt::format("Sharing {}/{}", subject, title);
    Toast::Open(summary);
    Debug::LogVerb("{}\n{}\n{}", summary, msg, path.string());
    return true;
}

Host::Task<bool> MockNativeModule::WriteFile(const std::filesystem::path& path, const QByteArray& bytes) {
    try {
        WriteAllBytes(path, bytes);
        return Host::Ready(true);
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
        return Host::Ready(false);
    }
}

void MockNativeModule::OpenReview() {
    Toast::Open("Open review");
    Debug::LogVerb("Open review");
}
