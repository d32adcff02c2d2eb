/*
 * Loads the environment asset once per app and answers which edition, store, server and log level
 * apply. The loaded object sits in a per-app slot that Instance fills when empty and ResetInstance
 * clears, so changes made by the setters last until a reset. In a release build the getters for
 * server and log level ignore the stored values. The version methods compare a published version
 * with the local one to tell a major update from a minor one.
 */
#include "framework/environment/ZPH_Environment.h"

#include "framework/util/JsonAsset.h"
#include "host/App.h"
#include "host/PerApp.h"

#include <optional>

using Gostop::LOGLEVEL;

namespace {

constexpr std::string_view kAssetName = "Environment/ZPH_Environment";

std::optional<ZPH_Environment>& Loaded() {
    return Host::PerApp<std::optional<ZPH_Environment>>();
}

// A name that ParseEnum does not recognise leaves the value as it was, which keeps the member's
// default.
template <class E>
void ReadEnum(std::string_view name, E& value) {
    value = Gostop::ParseEnum<E>(name).value_or(value);
}

// Minor versions are decimal fractions: 6.3 is newer than 6.03.
bool IsNewerMinor(std::string published, std::string local) {
    // Digit strings of equal length sort as numbers do, so only unequal lengths are fitted to two
    // digits. A published 3 against a local 03 becomes 30 against 03 and is newer. The fitting
    // also cuts: 031 against 03 compares as equal.
    if (published.size() != local.size()) {
        published.resize(2, '0');
        local.resize(2, '0');
    }
    Debug::LogVerb("GetUpdateVersion  MINOR_UPDATE : {}  > {}", published, local);
    return published > local;
}

} // namespace

// Do not keep the reference across ResetInstance, which destroys the object.
ZPH_Environment& ZPH_Environment::Instance() {
    auto& instance = Loaded();
    if (!instance)
        instance = CreateInstance();
    return *instance;
}

// Must not call Instance or a getter that uses it: the slot is still empty here, so that would
// start loading again without end.
ZPH_Environment ZPH_Environment::CreateInstance() {
    const auto asset = LoadJsonAsset(kAssetName).value_or(Gostop::JsonDictionary());
    const auto text = [&](std::string_view key) { return asset.GetStringOrDefault(key, ""); };
    ZPH_Environment environment;
    ReadEnum(Host::App::Instance().GetOptions().edition, environment.ProjectType);
    ReadEnum(text("storeType"), environment.m_storeType);
    ReadEnum(text("serverType"), environment.m_serverType);
    ReadEnum(text("logLevel"), environment.m_logLevel);
    environment.BotTest = asset.GetBoolOrDefault("BotTest", environment.BotTest);
    environment.AutoStart = asset.GetBoolOrDefault("AutoStart", environment.AutoStart);
    environment.ProjectID = text("ProjectID");
    environment.AndroidAPIKey = text("AndroidAPIKey");
    environment.iOSAPIKey = text("iOSAPIKey");
    environment.DatabaseOldUrlLive = text("DatabaseOldUrlLive");
    environment.AttributionDevKey = text("AttributionDevKey");
    environment.LegalHost = text("LegalHost");
    environment.WebClientId = text("WebClientId");
    environment.InAppUpdate = asset.GetBoolOrDefault("InAppUpdate", environment.InAppUpdate);
    environment.CustomerServiceHostLive = text("CustomerServiceHostLive");
    environment.CustomerServiceHostQA = text("CustomerServiceHostQA");
    environment.KeyAppender = text("KeyAppender");
    return environment;
}

void ZPH_Environment::ResetInstance() {
    Loaded().reset();
}

bool ZPH_Environment::isRelease() {
    return Host::App::Instance().GetOptions().isRelease;
}

bool ZPH_Environment::isAndroid() {
    return Host::App::Instance().GetOptions().platform == Host::RuntimePlatform::Android;
}

// Fixed when compiled, whereas isAndroid reads the app's options, so a desktop build can act as
// Android.
bool ZPH_Environment::isiOS() {
#ifdef Q_OS_IOS
    return true;
#else
    return false;
#endif
}

bool ZPH_Environment::isPC() {
    return !isAndroid() && !isiOS();
}

bool ZPH_Environment::isBirch() {
    return Instance().ProjectType == Vosk::ProjectType::Birch;
}

std::string ZPH_Environment::ProjectName() {
    return Gostop::EnumName(Instance().ProjectType);
}

eSTORE_TYPE ZPH_Environment::GetStoreType() {
    return Instance().m_storeType;
}

// Ignored in a release build, because GetStoreType, unlike GetServerType, returns the stored value
// there too.
void ZPH_Environment::SetStoreType(eSTORE_TYPE type) {
    if (!isRelease())
        Instance().m_storeType = type;
}

std::string ZPH_Environment::GetStoreString(eSTORE_TYPE type) {
    switch (type) {
    case eSTORE_TYPE::GOOGLE_PLAY: return "G";
    case eSTORE_TYPE::APPLE_STORE: return "I";
    default: Debug::LogDebug("Unknown Store. {}", type); return "U";
    }
}

std::string ZPH_Environment::GetStoreFullString(eSTORE_TYPE type) {
    switch (type) {
    case eSTORE_TYPE::GOOGLE_PLAY: return "GooglePlay";
    case eSTORE_TYPE::APPLE_STORE: return "AppleStore";
    default: return "Unknown";
    }
}

ServerType ZPH_Environment::GetServerType() {
    return isRelease() ? ServerType::LIVE : Instance().m_serverType;
}

void ZPH_Environment::SetServerType(ServerType type) {
    Instance().m_serverType = type;
}

LOGLEVEL ZPH_Environment::GetLogLevel() {
    return isRelease() ? LOGLEVEL::WARN : Instance().m_logLevel;
}

void ZPH_Environment::SetLogLevel(LOGLEVEL level) {
    Instance().m_logLevel = level;
    Debug::SetLogLevel(level);
}

// Validity is tested first because std::stoi throws on text that is not a number. A minor update
// also needs equal major parts.
bool ZPH_Environment::GetUpdateVersion(AppUpdateType type, const BuildVersion& published) {
    if (!published.IsValid())
        return false;
    const int major = std::stoi(published.MajorVersion);
    const int localMajor = std::stoi(Version.MajorVersion);
    if (type == AppUpdateType::MAJOR_UPDATE) {
        Debug::LogVerb("GetUpdateVersion  MAJOR_UPDATE : {}  > {} : {}", major, localMajor, major > localMajor);
        return major > localMajor;
    }
    return type == AppUpdateType::MINOR_UPDATE && major == localMajor &&
           IsNewerMinor(published.MinorVersion, Version.MinorVersion);
}

bool ZPH_Environment::GetMinorUpdate(const BuildVersion& published) {
    return GetUpdateVersion(AppUpdateType::MINOR_UPDATE, published);
}

// With 6.03 running, 7.01 gives MAJOR_UPDATE and 6.3 gives MINOR_UPDATE. 5.99 gives NONE, since
// its larger minor part counts only when the majors match.
AppUpdateType ZPH_Environment::CheckNewAppVersion(const BuildVersion& published) {
    for (const auto type : {AppUpdateType::MAJOR_UPDATE, AppUpdateType::MINOR_UPDATE})
        if (GetUpdateVersion(type, published))
            return type;
    return AppUpdateType::NONE;
}
