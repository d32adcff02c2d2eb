/*
 * Answers the native module's calls with log lines, toasts and ordinary file operations. Sharing
 * copies the given file into the pictures folder, and WriteFile goes through the base class's
 * WriteAllBytes. Failures of either are logged and come back as false.
 */
#include "services/native/MockNativeModule.h"

#include "framework/log/Debug.h"
#include "framework/toast/Toast.h"
#include "host/App.h"

#include <QSysInfo>

void MockNativeModule::Initialize() {
    Debug::LogVerb("Mock native module initialize.");
}

std::string MockNativeModule::getOSVersion() const {
    return QSysInfo::prettyProductName().toStdString();
}

// With no share sheet, the picture goes where the player keeps pictures, and the player is told where that is.
bool MockNativeModule::Sharing(const std::string& subject, const std::string& title, const std::string& msg,
                               const std::filesystem::path& path) {
    const std::string summary = fmt::format("Sharing {}/{}", subject, title);
    Debug::LogVerb("{}\n{}\n{}", summary, msg, path.string());
    // Without a file nothing has to be copied, so the toast shows subject and title while the
    // message goes to the log alone.
    if (path.empty()) {
        Toast::Open(summary);
        return true;
    }
    const std::filesystem::path kept = Host::App::Instance().PicturesDir() / path.filename();
    std::error_code failure;
    std::filesystem::create_directories(kept.parent_path(), failure);
    // Both steps report into one error code, so a folder that cannot be created skips the copy and
    // ends in the same failure branch.
    if (!failure)
        std::filesystem::copy_file(path, kept, std::filesystem::copy_options::overwrite_existing, failure);
    if (failure) {
        Debug::LogError("Sharing failed: {0} {1}", kept.string(), failure.message());
        Toast::Open("사진을 저장하지 못했습니다.");
        return false;
    }
    Toast::Open(fmt::format("사진을 저장했습니다.\n{0}", kept.parent_path().string()));
    return true;
}

// The bytes are written before the call returns; the task merely carries the result, and an
// exception becomes false.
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
