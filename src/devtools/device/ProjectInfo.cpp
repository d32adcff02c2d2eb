/*
 * Copies the name and identifier from the project settings and the version from the environment;
 * the engine version is that of the Qt library in use at run time.
 */
#include "devtools/device/ProjectInfo.h"

#include "framework/environment/ProjectSetting.h"

ProjectInfo::ProjectInfo()
    : ProductName(Vosk::ProjectSetting::Instance().Product().productName),
      Identifier(Vosk::ProjectSetting::Instance().Product().identifier),
      Version(ZPH_Environment::Version.VersionString()), EngineVersion(qVersion()) {}
