// The sections of an edition's settings. Each can test that it is complete, and logs the first value that it lacks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vosk {

class CheckValidBase {
protected:
    explicit CheckValidBase(std::string_view name) : m_name(name) {}

    bool CheckValidString(std::string_view text) const;
    bool CheckValidLong(std::int64_t value) const;

private:
    std::string_view m_name;
};

struct FirebaseSetting : CheckValidBase {
    std::string androidAppId;
    std::string iOSAppId;
    std::string qaDbURL;
    std::string liveDbURL;

    FirebaseSetting() : CheckValidBase("FirebaseSetting") {}
    bool CheckValid() const;

    // The running platform's app id. The desktop shares Android's.
    const std::string& AppId() const;
    // The address of the database on the environment's server.
    const std::string& DBURL() const;
};

// The ad network's app id and the unit id of each placement.
struct AdmobUnit : CheckValidBase {
    std::string appID;
    std::string allin;
    std::string win;
    std::string lose;
    std::string get;
    std::string interstitial;

    AdmobUnit() : CheckValidBase("AdmobUnit") {}
    bool CheckValid() const;
};

// The store pages where the app is updated and reviewed.
struct URLLink : CheckValidBase {
    std::string updateURL;
    std::string cheerURL;

    URLLink() : CheckValidBase("URLLink") {}
    bool CheckValid() const;
};

struct baseProjectSetting : CheckValidBase {
    std::string productName;
    std::string identifier;

    bool CheckValid() const;

protected:
    explicit baseProjectSetting(std::string_view name) : CheckValidBase(name) {}
};

struct AndroidSetting : baseProjectSetting {
    AdmobUnit admobSetting;
    URLLink urlLink;

    AndroidSetting() : baseProjectSetting("AndroidSetting") {}
    bool CheckValid() const;
};

struct iOSSetting : baseProjectSetting {
    std::string appleID;
    AdmobUnit admobSetting;
    URLLink urlLink;

    iOSSetting() : baseProjectSetting("iOSSetting") {}
    bool CheckValid() const;
};

struct StandAloneSetting : baseProjectSetting {
    StandAloneSetting() : baseProjectSetting("StandAloneSetting") {}
};

struct BuildOption : CheckValidBase {
    std::string binaryFileName;

    BuildOption() : CheckValidBase("BuildOption") {}
    bool CheckValid() const;
};

struct ExtraSetting : CheckValidBase {
    // The app's number on the customer-service page.
    int wuvID = 0;

    ExtraSetting() : CheckValidBase("ExtraSetting") {}
    bool CheckValid() const;
};

} // namespace Vosk
