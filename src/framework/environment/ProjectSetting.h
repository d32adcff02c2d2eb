// One edition's identifiers on each platform: product name, ad units, store links and cloud addresses.
#pragma once

#include "framework/environment/SettingSections.h"
#include "framework/environment/ZPH_Environment.h"

#include <string>

namespace Vosk {

// A value that an edition's asset leaves out comes from Environment/ProjectSetting.json, where `${name}` stands for
// that entry of the edition's "variables".
class ProjectSetting {
public:
    // The settings of the environment's edition. Throws when they are missing or incomplete for this platform, so
    // that a broken build stops rather than runs with empty identifiers.
    static ProjectSetting& Instance();

    static std::string GetProjectAssetName(ProjectType type);

    // Whether everything that the running platform needs is there.
    bool CheckValid() const;

    // The running platform's product name and identifier.
    const baseProjectSetting& Product() const;
    // The running platform's store pages. The desktop shares Android's.
    const URLLink& StoreLinks() const;

    ProjectType projectType = ProjectType::Alder;
    FirebaseSetting firebaseSetting;
    AndroidSetting androidSetting;
    Vosk::iOSSetting iOSSetting;
    StandAloneSetting standAloneSetting;
    ExtraSetting extraSetting;
    BuildOption buildOption;

private:
    static ProjectSetting CreateInstance(ProjectType edition);
};

} // namespace Vosk
