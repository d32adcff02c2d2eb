#include "Game/Settings/CustomerService.h"

#include "framework/environment/ProjectSetting.h"
#include "host/Assets.h"
#include "host/Text.h"
#include "online/FirebaseManager.h"
#include "services/native/NativeManager.h"

#include <QSysInfo>
#include <QUrl>

namespace CustomerService {
namespace {

// Bytes that are no UTF-8 become replacement characters on the way.
std::string QueryValue(std::string_view text) {
    return QUrl::toPercentEncoding(Host::ToQString(text)).toStdString();
}

const std::string& HostName() {
    const ZPH_Environment& environment = ZPH_Environment::Instance();
    return ZPH_Environment::GetServerType() == ServerType::LIVE ? environment.CustomerServiceHostLive
                                                                : environment.CustomerServiceHostQA;
}

// Without a help desk of its own, the game opens the help page that ships with it, which reads the same query.
std::string PageAddress() {
    const std::string& host = HostName();
    return host.empty() ? Host::Assets::FileUrl("Legal/help.html") : fmt::format("https://{}/mobile/help/jxo", host);
}

} // namespace

Visitor ThisDevice() {
    return {.osVersion = NativeManager::Instance().getOSVersion(),
            .deviceName = QSysInfo::machineHostName().toStdString(),
            .userId = FirebaseManager::Instance()->user.value_or(FirebaseUser{}).UserId};
}

std::string Address(const Visitor& visitor) {
    return fmt::format("{}?app_id={}&jailbreak_yn=Y&login_yn=N&local_cd=KOR&store_cd=GOOGLEPLAY"
                       R"(&os_ver="{}"&app_ver={}&device_name="{}"&user_name={}&popup=Y)",
                       PageAddress(), Vosk::ProjectSetting::Instance().extraSetting.wuvID,
                       QueryValue(visitor.osVersion), ZPH_Environment::Version.VersionNameRelease(),
                       QueryValue(visitor.deviceName), QueryValue(visitor.userId));
}

} // namespace CustomerService
