/*
 * Builds the game with CMake and packs it with CPack, running each as a child process whose output
 * goes to the log. BuildSetting configures the tree if there is a source folder, builds the chosen
 * program and calls Pack. A tool that fails throws, which stops the later steps, and Restore then
 * clears up.
 */
#include "devtools/batch/BatchBuilderForPC.h"

#include "engine/Enum.h"
#include "framework/environment/ZPH_Environment.h"
#include "host/Assets.h"
#include "host/PlatformLog.h"
#include "host/Text.h"

#include <QProcess>

namespace fs = std::filesystem;

namespace {

void LogOutput(QProcess& tool) {
    // Only whole lines are taken; the start of an unfinished one stays in the buffer until the
    // rest arrives. The last character cut off is the newline.
    while (tool.canReadLine())
        Host::PlatformLog::Write(Host::LogType::Log, tool.readLine().chopped(1).toStdString());
}

void RunTool(const std::string& name, const std::vector<std::string>& arguments) {
    QStringList list;
    // The arguments go to the tool as a list, without a shell, so paths with spaces need no
    // quoting.
    std::ranges::transform(arguments, std::back_inserter(list), Host::ToQString);
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&tool, &QProcess::readyRead, [&] { LogOutput(tool); });
    tool.start(Host::ToQString(name), list);
    // There is no time limit, since a build may take long. A tool that cannot be started also ends
    // up here.
    if (!tool.waitForFinished(-1))
        throw std::runtime_error(fmt::format("cannot run {}: {}", name, tool.errorString().toStdString()));
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw std::runtime_error(name + " failed, so no package was made");
}

} // namespace

BatchBuilderForPC::Settings BatchBuilderForPC::PlatformSettings() const {
    return {{"buildTree", BuildTree()}, {"program", Program()}};
}

fs::path BatchBuilderForPC::BuildTree() const {
    // With a project at /work/game this is /work/game/build/release. Otherwise it lies two levels
    // above the share folder: /tree/share/game gives /tree.
    return projectPath ? fs::absolute(*projectPath / "build/release")
                       : Host::Assets::ShareDir().parent_path().parent_path();
}

// The simulator's scene comes with the developer tools.
std::string BatchBuilderForPC::Program() const {
    return buildType == BuildType::RELEASE ? "gostop" : "gostop-dev";
}

void BatchBuilderForPC::BuildSetting() {
    // The preset has to place its tree in build/release, where BuildTree looks for it. Without a
    // source folder, the tree must be configured already.
    if (projectPath)
        RunTool("cmake", {"-S", fs::absolute(*projectPath), "--preset", "release"});
    RunTool("cmake", {"--build", BuildTree(), "--target", Program()});
    Pack();
}

// cmake/package/ says what becomes of these variables.
void BatchBuilderForPC::Pack() const {
    // Each pair becomes a -D argument for cpack. Stripping is the opposite of development, so a
    // normal build has its symbols removed.
    const Settings variables{
        {"CPACK_PACKAGE_NAME", BinaryFileName},
        {"CPACK_STRIP_FILES", fmt::to_string(!development)},
        {"CPACK_COMPONENTS_ALL", "data;" + Program()},
        {"GOSTOP_PROGRAM", Program()},
        {"GOSTOP_IDENTIFIER", identifier},
        {"GOSTOP_PRODUCT_NAME", productName},
        {"GOSTOP_EDITION", ZPH_Environment::ProjectName()},
        {"GOSTOP_STORE", Gostop::EnumName(ZPH_Environment::GetStoreType())},
        {"GOSTOP_SERVER", Gostop::EnumName(ZPH_Environment::GetServerType())},
        {"GOSTOP_PLAYER_LOG", fmt::to_string(usePlayerLog)},
    };
    std::vector<std::string> arguments{"--config", BuildTree() / "CPackConfig.cmake", "-B", fs::absolute(outputDir)};
    for (const auto& [name, value] : variables)
        arguments.insert(arguments.end(), {"-D", fmt::format("{}={}", name, value)});
    RunTool("cpack", arguments);
}

// CPack leaves its staging folder beside the package.
void BatchBuilderForPC::Restore() {
    // The error code keeps remove_all from throwing on a file system error, as Run calls this from
    // a scope guard.
    std::error_code ignored;
    fs::remove_all(fs::path(outputDir) / "_CPack_Packages", ignored);
}
