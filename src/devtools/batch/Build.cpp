/*
 * Turns a parsed command line into a configured builder for one platform and runs it. BatchBuild
 * first switches the global environment to the requested edition, store and server; the platform
 * functions then read it back while they fill in their builder. That order matters, because the
 * output folder, the development flags and the Android key store follow from the environment and
 * not directly from the command. The helpers at the top each interpret one switch, and a missing
 * required switch ends the run with an exception.
 */
#include "devtools/batch/Build.h"

#include "devtools/batch/BatchBuilderForPC.h"
#include "devtools/batch/PhoneBuilders.h"
#include "engine/Enum.h"
#include "framework/environment/ProjectSetting.h"
#include "host/Clock.h"
#include "host/PlatformLog.h"
#include "host/Text.h"

#include <QScopeGuard>

#include <boost/describe/enum_from_string.hpp>

using BuildType = BatchBuilderForCommon::BuildType;
using BuildPlatform = BuildPlatformInfo::Platform;
using Builder = std::unique_ptr<BatchBuilderForCommon>;
using Type = BatchCommand::Type;
using Vosk::ProjectSetting;
using Vosk::ProjectType;

namespace {

constexpr const char* kAppleDeveloperTeamId = "PLACEHOLDR";

void TraceBuildInfo() {
    Host::PlatformLog::Write(Host::LogType::Log,
                             fmt::format("@@@@### VERSION : {} @@@@###", ZPH_Environment::Version.FullVersionDesc()));
}

// For switches that have no default. The std::invalid_argument thrown here is what main turns into
// the exit code for wrong usage.
std::string Require(const BatchCommand& command, Type type) {
    const std::optional<std::string> value = command.TryGetValue(type);
    if (!value)
        throw std::invalid_argument(fmt::format("Need {} Type!!", type));
    return *value;
}

// Only the exact text RELEASE gives a release; any other value, `release` included, gives QA.
BuildType GetBatchBuildBuildType(const BatchCommand& command) {
    return Require(command, Type::Build) == "RELEASE" ? BuildType::RELEASE : BuildType::QA;
}

// Without -project the edition stays the one that the environment already has.
ProjectType GetBatchBuildProjectType(const BatchCommand& command) {
    const std::optional<std::string> name = command.TryGetValue(Type::Project);
    if (!name)
        return ZPH_Environment::Instance().ProjectType;
    Debug::LogDebug("GetBatchBuildProjectType str : {}", *name);
    const auto edition = Gostop::ParseEnum<ProjectType>(*name);
    // A name that parses must also give a declared member, or it is refused here before it can
    // reach the environment.
    if (!edition || !Gostop::IsEnumMember(*edition))
        throw std::invalid_argument(fmt::format("there is no edition '{}'", *name));
    return *edition;
}

// The switch is required on each platform, though only Android uses its value. An unknown name is
// logged and leaves GOOGLE_PLAY in place; iOS and PC replace whatever was read with their own
// fixed store.
eSTORE_TYPE GetBatchBuildStoreType(const BatchCommand& command, BuildPlatform platform) {
    const std::string name = Require(command, Type::Store);
    eSTORE_TYPE store = eSTORE_TYPE::GOOGLE_PLAY;
    if (!boost::describe::enum_from_string(name.c_str(), store))
        Host::PlatformLog::Write(Host::LogType::Error, "Undefined store type: " + name);
    if (platform == BuildPlatform::Android)
        return store;
    return platform == BuildPlatform::iOS ? eSTORE_TYPE::APPLE_STORE : eSTORE_TYPE::GOOGLE_PLAY;
}

// A release gets LIVE whatever the switch says. Since Require is evaluated first, -server must
// still be present for a release.
ServerType GetBatchBuildServerType(const BatchCommand& command, BuildType buildType) {
    return Require(command, Type::Server) == "LIVE" || buildType == BuildType::RELEASE ? ServerType::LIVE
                                                                                       : ServerType::QA;
}

std::string GetBatchBuildKeyStorePw(const BatchCommand& command) {
    return command.TryGetValue(Type::KeyStore).value_or("");
}

std::string GetBatchBuildKeyAliasPw(const BatchCommand& command) {
    return command.TryGetValue(Type::KeyAlias).value_or("");
}

// Only `false`, in upper or lower case, turns the bundle off. A missing switch becomes the empty
// text and so leaves it on.
bool GetBatchBuildAndroidBuildAAB(const BatchCommand& command) {
    return Host::ToQString(command.TryGetValue(Type::AndroidBuildAAB).value_or("")).toLower() != "false";
}

std::vector<std::string> CreateLevels(BuildType buildType) {
    std::vector<std::string> levels{"src/Game/Intro/Intro.qml", "src/Game/InGame/InGameUI.qml"};
    if (buildType != BuildType::RELEASE)
        levels.emplace_back("src/devtools/simulator/BotScene.qml");
    return levels;
}

// Sets what the platforms share, and returns the concrete type so that the caller can go on to
// fill in the platform's own fields. The server type must be set in the environment by now.
template <class PlatformBuilder>
std::unique_ptr<PlatformBuilder> MakeBuilder(BuildType buildType, const Vosk::baseProjectSetting& product,
                                             std::string_view folder) {
    auto builder = std::make_unique<PlatformBuilder>();
    builder->identifier = product.identifier;
    builder->productName = product.productName;
    // A QA build for PC goes to QA/Windows, for example.
    builder->outputDir = fmt::format("{0}/{1}", buildType, folder);
    builder->BinaryFileName = ProjectSetting::Instance().buildOption.binaryFileName;
    // Both flags follow the server and not the build type: a QA build against the LIVE server has
    // them off.
    builder->development = builder->usePlayerLog = ZPH_Environment::GetServerType() == ServerType::QA;
    builder->buildType = buildType;
    builder->levels = CreateLevels(buildType);
    return builder;
}

std::string StoreName() {
    return Gostop::EnumName(ZPH_Environment::GetStoreType());
}

Builder ForAndroid(const BatchCommand& command, BuildType buildType) {
    auto builder = MakeBuilder<BatchBuilderForAOS>(buildType, ProjectSetting::Instance().androidSetting, StoreName());
    const bool isAlder = ZPH_Environment::Instance().ProjectType == ProjectType::Alder;
    builder->keyStoreName = isAlder ? "../keystore/SiginingKeyStore.keystore" : "../keystore/UploadKeyStore.jks";
    builder->keyStorePass = GetBatchBuildKeyStorePw(command);
    builder->keyAliasName = "Pando";
    builder->keyAliasPass = GetBatchBuildKeyAliasPw(command);
    builder->buildAAB = GetBatchBuildAndroidBuildAAB(command);
    return builder;
}

Builder ForPC(const BatchCommand& command, BuildType buildType) {
    auto builder = MakeBuilder<BatchBuilderForPC>(buildType, ProjectSetting::Instance().standAloneSetting, "Windows");
    builder->projectPath = command.TryGetValue(Type::ProjectPath);
    return builder;
}

Builder ForiOS(BuildType buildType) {
    auto builder = MakeBuilder<BatchBuilderForiOS>(buildType, ProjectSetting::Instance().iOSSetting, StoreName());
    // The 99 is literal and stands where QA has the two-digit year: month 03, day 05 at 14:07
    // gives 9903051407 for a release. Such a number does not fit in 32 bits, hence the long long.
    // Going through a number also drops a leading zero.
    const QString stamp = Host::Clock::Now().toString(buildType == BuildType::RELEASE ? "99MMddHHmm" : "yyMMddHHmm");
    builder->buildNumber = std::to_string(stamp.toLongLong());
    builder->appleDeveloperTeamID = kAppleDeveloperTeamId;
    return builder;
}

} // namespace

void Build::BatchBuild(Platform buildPlatform, const BatchCommand& command) {
    TraceBuildInfo();
    command.Trace();
    ZPH_Environment& environment = ZPH_Environment::Instance();
    // The copy is taken before the first change. The guard puts it back on every way out of the
    // function, including an exception from a missing switch or from the builder.
    const auto restore = qScopeGuard([&environment, before = environment] { environment = before; });

    const BuildType buildType = GetBatchBuildBuildType(command);
    // These three settings must be in place before the switch below, as the builders'
    // configuration is read from them.
    environment.ProjectType = GetBatchBuildProjectType(command);
    ZPH_Environment::SetStoreType(GetBatchBuildStoreType(command, buildPlatform));
    ZPH_Environment::SetServerType(GetBatchBuildServerType(command, buildType));
    switch (buildPlatform) {
    case Platform::Android: return ForAndroid(command, buildType)->Run();
    case Platform::PC: return ForPC(command, buildType)->Run();
    case Platform::iOS: return ForiOS(buildType)->Run();
    }
}
