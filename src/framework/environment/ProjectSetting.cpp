/*
 * Builds the running edition's settings by laying its own JSON asset over a shared one, then
 * copies the merged values section by section into typed structs. ProjectSetting::Instance keeps
 * one result per app and rebuilds it when the environment's edition changes. The Read overloads do
 * not stop at a missing value, since Section yields empty text for it; CheckValid looks for such
 * gaps afterwards.
 */
#include "framework/environment/ProjectSetting.h"

#include "framework/util/JsonAsset.h"
#include "host/PerApp.h"

#include <boost/algorithm/string/replace.hpp>

#include <optional>
#include <stdexcept>

using Gostop::JsonDictionary;

namespace Vosk {
namespace {

constexpr std::string_view kSharedAssetName = "Environment/ProjectSetting";

// One section of the settings. What is missing reads as empty, and is left for the validation to report.
struct Section {
    JsonDictionary values;
    // A reference, so the variables must outlive the section and the sections taken from it.
    const JsonDictionary& variables;

    // An absent section becomes an empty one, so lookups can be chained without a test at each
    // step.
    Section operator[](std::string_view key) const {
        return {values.HasKey(key) ? values.RequireDictionary(key) : JsonDictionary(), variables};
    }

    // Each variable is replaced in turn over the whole text: with dir set to "game", "${dir}/x"
    // becomes "game/x". A placeholder without a matching variable stays as it is.
    std::string Text(std::string_view key) const {
        std::string text = values.GetStringOrDefault(key, "");
        for (const auto& variable : variables)
            boost::replace_all(text, "${" + std::string(variable.key()) + '}', variables.GetString(variable.key()));
        return text;
    }
};

void Read(const Section& section, FirebaseSetting& cloud) {
    cloud.androidAppId = section.Text("androidAppId");
    cloud.iOSAppId = section.Text("iOSAppId");
    cloud.qaDbURL = section.Text("qaDbURL");
    cloud.liveDbURL = section.Text("liveDbURL");
}

void Read(const Section& section, AdmobUnit& units) {
    units.appID = section.Text("appID");
    units.allin = section.Text("allin");
    units.win = section.Text("win");
    units.lose = section.Text("lose");
    units.get = section.Text("get");
    units.interstitial = section.Text("interstitial");
}

void Read(const Section& section, baseProjectSetting& product) {
    product.productName = section.Text("productName");
    product.identifier = section.Text("identifier");
}

// Takes either phone type, because both have admobSetting and urlLink but share no base that holds
// them.
void ReadPhone(const Section& section, auto& phone) {
    Read(section, phone);
    Read(section["admobSetting"], phone.admobSetting);
    phone.urlLink.updateURL = section["urlLink"].Text("updateURL");
    phone.urlLink.cheerURL = section["urlLink"].Text("cheerURL");
}

void Read(const Section& root, ProjectSetting& setting) {
    Read(root["firebaseSetting"], setting.firebaseSetting);
    ReadPhone(root["androidSetting"], setting.androidSetting);
    ReadPhone(root["iOSSetting"], setting.iOSSetting);
    setting.iOSSetting.appleID = root["iOSSetting"].Text("appleID");
    Read(root["standAloneSetting"], setting.standAloneSetting);
    setting.extraSetting.wuvID = static_cast<int>(root["extraSetting"].values.GetLongOrDefault("wuvID", 0));
    setting.buildOption.binaryFileName = root["buildOption"].Text("binaryFileName");
}

} // namespace

// The check runs on each call, so incomplete settings throw every time, not just after loading. A
// change of edition assigns into the same object, so references handed out earlier then show the
// new values.
ProjectSetting& ProjectSetting::Instance() {
    auto& instance = Host::PerApp<std::optional<ProjectSetting>>();
    const ProjectType edition = ZPH_Environment::Instance().ProjectType;
    if (!instance) {
        Debug::LogDebug("ProjectSetting Create New Instance : {}", edition);
        instance = CreateInstance(edition);
    } else if (instance->projectType != edition) {
        Debug::LogDebug("ProjectSetting projectType Change {} To {}", edition, instance->projectType);
        instance = CreateInstance(edition);
    }
    Debug::Assert(instance->CheckValid(), "Project Setting Valid Fail");
    return *instance;
}

ProjectSetting ProjectSetting::CreateInstance(ProjectType edition) {
    Debug::LogDebug("ProjectSetting Create Instance : {}", edition);
    const std::string name = GetProjectAssetName(edition);
    const auto own = LoadJsonAsset(name);
    Debug::Assert(own.has_value(), name + " not found init fail");
    // The shared asset may be absent, unlike the edition's own. It is the base that the edition's
    // values are laid over.
    auto values = LoadJsonAsset(kSharedAssetName).value_or(JsonDictionary());
    OverlayJson(values, *own);

    ProjectSetting setting;
    setting.projectType = edition;
    // The temporary dictionary of variables lives until this call ends, which is as long as the
    // section refers to it.
    Read(Section{values, own->GetDictionary("variables").value_or(JsonDictionary())}, setting);
    return setting;
}

std::string ProjectSetting::GetProjectAssetName(ProjectType type) {
    return fmt::format("{0}/ProjectSetting_{0}", type);
}

// Testing stops at the first failure, so the log names one gap at a time.
bool ProjectSetting::CheckValid() const {
    const bool platformValid = ZPH_Environment::isAndroid() ? androidSetting.CheckValid()
                               : ZPH_Environment::isiOS()   ? iOSSetting.CheckValid()
                                                            : standAloneSetting.CheckValid();
    return platformValid && buildOption.CheckValid() && firebaseSetting.CheckValid();
}

const baseProjectSetting& ProjectSetting::Product() const {
    if (ZPH_Environment::isAndroid())
        return androidSetting;
    if (ZPH_Environment::isiOS())
        return iOSSetting;
    return standAloneSetting;
}

const URLLink& ProjectSetting::StoreLinks() const {
    return ZPH_Environment::isiOS() ? iOSSetting.urlLink : androidSetting.urlLink;
}

} // namespace Vosk
