/*
 * Tests sections of the settings for completeness and picks the values that depend on platform or
 * server. Where a CheckValid has several tests they are joined with &&, so the first missing value
 * is logged and ends the test. CheckValid is not virtual: called through a baseProjectSetting
 * reference, it tests just the product name and identifier.
 */
#include "framework/environment/SettingSections.h"

#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"

namespace Vosk {

bool CheckValidBase::CheckValidString(std::string_view text) const {
    if (text.empty())
        Debug::LogCrit("Name : {}, Data : {} is Null or Empty", m_name, text);
    return !text.empty();
}

// Zero counts as missing, which is also what wuvID holds until it is read.
bool CheckValidBase::CheckValidLong(std::int64_t value) const {
    if (value == 0)
        Debug::LogCrit("{} {} is 0", m_name, value);
    return value != 0;
}

// Both database addresses are required whatever the server, because DBURL chooses at each call and
// the server type can change at run time.
bool FirebaseSetting::CheckValid() const {
    return CheckValidString(qaDbURL) && CheckValidString(liveDbURL) && CheckValidString(androidAppId);
}

const std::string& FirebaseSetting::AppId() const {
    return ZPH_Environment::isiOS() ? iOSAppId : androidAppId;
}

const std::string& FirebaseSetting::DBURL() const {
    return ZPH_Environment::GetServerType() == ServerType::LIVE ? liveDbURL : qaDbURL;
}

bool AdmobUnit::CheckValid() const {
    return CheckValidString(allin) && CheckValidString(win) && CheckValidString(lose) && CheckValidString(get) &&
           CheckValidString(interstitial) && CheckValidString(appID);
}

bool URLLink::CheckValid() const {
    return CheckValidString(updateURL) && CheckValidString(cheerURL);
}

bool baseProjectSetting::CheckValid() const {
    return CheckValidString(productName) && CheckValidString(identifier);
}

bool AndroidSetting::CheckValid() const {
    return baseProjectSetting::CheckValid() && admobSetting.CheckValid() && urlLink.CheckValid();
}

bool iOSSetting::CheckValid() const {
    return baseProjectSetting::CheckValid() && CheckValidString(appleID) && admobSetting.CheckValid() &&
           urlLink.CheckValid();
}

bool BuildOption::CheckValid() const {
    return CheckValidString(binaryFileName);
}

bool ExtraSetting::CheckValid() const {
    return CheckValidLong(wuvID);
}

} // namespace Vosk
