// Tells the whole client which build it runs in: edition, store, server, log level, platform and version.
#pragma once

#include "framework/environment/BuildVersion.h"
#include "framework/log/Debug.h"

#include <boost/describe.hpp>

#include <string>

namespace Vosk {
// The editions. Their names also appear in asset paths. Birch is the ad-free one.
enum class ProjectType { Alder, Birch, Cedar, Maple, Willow };
BOOST_DESCRIBE_ENUM(ProjectType, Alder, Birch, Cedar, Maple, Willow)
} // namespace Vosk

enum class eSTORE_TYPE { GOOGLE_PLAY, APPLE_STORE, UNKNOWN };
BOOST_DESCRIBE_ENUM(eSTORE_TYPE, GOOGLE_PLAY, APPLE_STORE, UNKNOWN)

enum class ServerType { LIVE, QA };
BOOST_DESCRIBE_ENUM(ServerType, LIVE, QA)

enum class AppUpdateType { MAJOR_UPDATE, MINOR_UPDATE, NONE };
BOOST_DESCRIBE_ENUM(AppUpdateType, MAJOR_UPDATE, MINOR_UPDATE, NONE)

class ZPH_Environment {
public:
    static inline const BuildVersion Version{"6", "03"};

    // The environment asset, loaded on first use, for the edition that the app was started as.
    static ZPH_Environment& Instance();
    // Forgets every change made at run time.
    static void ResetInstance();

    static bool isRelease();
    static bool isAndroid();
    static bool isiOS();
    static bool isPC();
    static bool isBirch();

    // The edition's name, as asset paths spell it.
    static std::string ProjectName();

    static eSTORE_TYPE GetStoreType();
    static void SetStoreType(eSTORE_TYPE type);
    // The one-letter store code.
    static std::string GetStoreString(eSTORE_TYPE type = GetStoreType());
    static std::string GetStoreFullString(eSTORE_TYPE type = GetStoreType());

    // A release build always talks to the live server and logs from WARN up, whatever the asset or a setter says.
    static ServerType GetServerType();
    static void SetServerType(ServerType type);
    static Gostop::LOGLEVEL GetLogLevel();
    static void SetLogLevel(Gostop::LOGLEVEL level);

    // Whether the version that the service publishes is an update of the given kind. A malformed one never is.
    static bool GetUpdateVersion(AppUpdateType type, const BuildVersion& published);
    static bool GetMinorUpdate(const BuildVersion& published);
    static AppUpdateType CheckNewAppVersion(const BuildVersion& published);

    Vosk::ProjectType ProjectType = Vosk::ProjectType::Alder;
    // Set by the opponent simulator, which plays both sides.
    bool BotTest = false;
    // Whether the table starts each game by itself. Only developer tools may hold it back.
    bool AutoStart = true;

    // Deployment settings that all editions share.
    std::string ProjectID;
    std::string AndroidAPIKey;
    std::string iOSAPIKey;
    std::string DatabaseOldUrlLive;
    std::string AttributionDevKey;
    std::string CustomerServiceHostLive;
    std::string CustomerServiceHostQA;
    std::string LegalHost;   // With its scheme. While it is empty, the pages in assets/Legal/ are shown.
    std::string WebClientId; // Of the account sign-in.
    bool InAppUpdate = false;
    // Fills a user id up to the local store's encryption key. Changing it makes every cached record unreadable.
    std::string KeyAppender;

private:
    static ZPH_Environment CreateInstance();

    eSTORE_TYPE m_storeType = eSTORE_TYPE::GOOGLE_PLAY;
    ServerType m_serverType = ServerType::LIVE;
    Gostop::LOGLEVEL m_logLevel = Gostop::LOGLEVEL::WARN;
};
