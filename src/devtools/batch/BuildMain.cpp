// The program that a build host calls. It runs the entry point that -executeMethod names.
#include "devtools/batch/Build.h"
#include "host/App.h"
#include "host/PlatformLog.h"

#include <QTemporaryDir>

#include <fmt/format.h>

#include <fstream>

namespace {

constexpr int kExitFailure = 1;
// For std::invalid_argument, which is what a missing or unusable switch throws; other exceptions
// give kExitFailure.
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    R"(Usage: gostop-build -executeMethod METHOD -build TYPE -store STORE -server SERVER [switches]
Makes a package of the game in TYPE/STORE or, for the PC, TYPE/Windows below the current folder.

  -executeMethod METHOD  Build.BatchBuildPC, Build.BatchBuildAndroid or Build.BatchBuildiOS
  -build TYPE            RELEASE, or QA for the game with the developer tools
  -store STORE           GOOGLE_PLAY, APPLE_STORE or UNKNOWN; only Android has the choice
  -server SERVER         LIVE or QA; a release always uses LIVE
  -project EDITION       Alder, Birch (the default), Cedar, Maple or Willow
  -projectPath DIR       the sources to build (default: this program's own build tree)
  -logFile FILE          also writes the log there
  -keyStore PASSWORD, -keyAlias PASSWORD, -aab true|false
                         Android's signing, and whether it is an app bundle
  -batchMode, -quit, -nographics
                         are accepted; this program always behaves so
)";

auto EntryPoint(const BatchCommand& command) {
    const std::map<std::string, void (*)(const BatchCommand&)> entryPoints{
        {"Build.BatchBuildAndroid", Build::BatchBuildAndroid},
        {"Build.BatchBuildPC", Build::BatchBuildPC},
        {"Build.BatchBuildiOS", Build::BatchBuildiOS},
    };
    // A missing -executeMethod is looked up as the empty text, which is no key, so it fails in the
    // same way as an unknown name.
    const auto found = entryPoints.find(command.TryGetValue(BatchCommand::Type::ExcuteMethod).value_or(""));
    if (found == entryPoints.end())
        throw std::invalid_argument("-executeMethod must name an entry point; see --help");
    return found->second;
}

// Opens the file anew, so an earlier log at this path is overwritten. Each entry is flushed as it
// is written, which keeps the file complete up to the last entry if the program dies.
Host::PlatformLog::Subscription CopyLogTo(const std::string& path) {
    // Shared because the listener has to be copyable and a stream is not. The listener's copy
    // keeps the file open after this function returns.
    const auto file = std::make_shared<std::ofstream>(path);
    if (!*file)
        throw std::runtime_error("cannot write to " + path);
    return Host::PlatformLog::Listen([file](const Host::LogEntry& entry) { *file << entry.text << std::endl; });
}

// The editions' settings are read through an app, which here has no screen and keeps no data.
void Execute(const BatchCommand& command) {
    // Looked up first, so that a wrong method name fails before an app is started.
    const auto entryPoint = EntryPoint(command);
    // Declared before the app so that it is destroyed after it: the folder must exist for as long
    // as the app may use it.
    const QTemporaryDir dataDir;
    const Host::App app({.isRelease = false,
                         .dataDir = dataDir.path().toStdString(),
                         .offscreen = true,
                         .startTime = QDateTime::currentDateTime()});
    Host::PlatformLog::SetPrintsInformation(true);
    entryPoint(command);
}

} // namespace

int main(int argc, char** argv) {
    // Help is recognised only as the sole argument; next to others, --help is treated as part of
    // the command line.
    if (argc == 2 && argv[1] == std::string_view("--help")) {
        fmt::print("{}", kUsage);
        return 0;
    }
    // Declared outside the try block so that it still listens in the handler, and the failure
    // reaches the log file too. Failures in parsing the command line come before the file is
    // opened.
    Host::PlatformLog::Subscription logFile;
    try {
        const BatchCommand command({argv, argv + argc});
        if (const auto path = command.TryGetValue(BatchCommand::Type::LogFile))
            logFile = CopyLogTo(*path);
        Execute(command);
        return 0;
    } catch (const std::exception& failure) {
        Host::PlatformLog::Write(Host::LogType::Error, fmt::format("gostop-build: {}", failure.what()));
        return dynamic_cast<const std::invalid_argument*>(&failure) ? kExitUsage : kExitFailure;
    }
}
