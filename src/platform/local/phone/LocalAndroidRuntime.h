// As much of an Android runtime as the game calls on. It writes each intent that is started, and each grant of access
// to a file, to reports/intents.jsonl in the data folder, and shows what would have been shared.
// Its calls are "android." followed by the method's name.
#pragma once

#include "platform/AndroidRuntime.h"
#include "platform/local/FaultInjector.h"
#include "platform/local/JsonLinesFile.h"

#include <map>
#include <set>

namespace Platform {

class LocalAndroidRuntime : public AndroidRuntime {
public:
    LocalAndroidRuntime(const std::filesystem::path& dataDir, FaultInjector& faults);

    AndroidHandle Class(std::string_view name) override;
    AndroidHandle New(std::string_view className, const AndroidArguments& arguments) override;

    bool HasPermission(const std::string& permission) const override { return m_permissions.contains(permission); }
    Host::Task<PermissionAnswer> RequestPermission(std::string permission) override;

private:
    class Object;
    using Fields = std::map<std::string, AndroidValue>;
    using Methods = std::map<std::string, std::function<AndroidValue(Fields& self, const AndroidArguments&)>>;

    AndroidHandle Make(Fields fields, Methods methods = {}) const;
    AndroidHandle IntentClass() const;
    AndroidHandle NewIntent() const;
    AndroidHandle Activity() const;
    AndroidHandle Context() const;
    AndroidHandle MainLooper() const;
    AndroidHandle PackageManager() const;
    AndroidHandle UriForFile(const std::string& authority, const std::filesystem::path& file) const;
    std::filesystem::path OnThisMachine(const std::string& path) const;
    void StartActivity(const AndroidHandle& chooser) const;

    std::filesystem::path m_dataDir;
    JsonLinesFile m_report;
    FaultInjector& m_faults;
    std::set<std::string> m_permissions;
};

} // namespace Platform
