// Fills all of a scene's anchors that differ by edition or by table skin, and swaps the latter when the skin changes.
#pragma once

#include "framework/assets/RuntimeLoadObject.h"

struct RuntimeSkinInfo {
    // The skin's key.
    std::string typeName;
    QList<RuntimeLoadInfo*> infoList;
};

class RuntimeLoad_Component : public RuntimeLoadObject {
    Q_OBJECT
    BINDING_LIST(RuntimeLoadInfo, runtimeLoadInfoList)

public:
    // Gives the key of the skin to start with. Whoever manages the skins sets it before the scene starts.
    std::function<std::string()> startingSkinKey;

    static void LoadRuntimeList(const RuntimeSkinInfo& info);
    void UpdateSkin(const std::string& typeName);

private:
    void OnStart() override;
    RuntimeSkinInfo Entries(RuntimeLoadInfo::RunTimeLoadType type, const std::string& skinKey) const;

    RuntimeSkinInfo m_currentSkin;
};
