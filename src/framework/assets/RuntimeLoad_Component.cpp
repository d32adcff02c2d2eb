/*
 * Splits the anchors by type: Project entries are loaded once at the start, Skin entries again at
 * each change of skin. OnStart replaces the base's version, so the single info anchor is not used
 * here.
 */
#include "framework/assets/RuntimeLoad_Component.h"

#include "framework/log/Debug.h"

REGISTER_COMPONENT(RuntimeLoad_Component);

void RuntimeLoad_Component::LoadRuntimeList(const RuntimeSkinInfo& info) {
    for (RuntimeLoadInfo* entry : info.infoList) {
        std::string prefab;
        // The lookup by key belongs to the skin holder alone, hence the cast; other holders are
        // asked by edition number.
        if (const auto* bySkin = qobject_cast<SkinLoad_ScriptableObject*>(entry->m_gameObjectPrefab))
            prefab = bySkin->GetPrefab(info.typeName);
        else if (entry->m_gameObjectPrefab)
            prefab = entry->m_gameObjectPrefab->GetPrefab(Edition());
        // Ends the whole loop: earlier entries stay shown, later ones are not reached.
        if (prefab.empty())
            return Debug::LogError(" RuntimeSkinInfo Not Exist !!");
        entry->Show(prefab);
    }
}

void RuntimeLoad_Component::UpdateSkin(const std::string& typeName) {
    // Hides the old skin's instances before the new ones are shown. They are kept, so going back
    // to a skin reuses them.
    for (RuntimeLoadInfo* entry : m_currentSkin.infoList)
        entry->SetActive(false);
    m_currentSkin = Entries(RuntimeLoadInfo::RunTimeLoadType::Skin, typeName);
    LoadRuntimeList(m_currentSkin);
}

void RuntimeLoad_Component::OnStart() {
    const std::string skinKey = startingSkinKey ? startingSkinKey() : std::string();
    LoadRuntimeList(Entries(RuntimeLoadInfo::RunTimeLoadType::Project, skinKey));
    UpdateSkin(skinKey);
}

RuntimeSkinInfo RuntimeLoad_Component::Entries(RuntimeLoadInfo::RunTimeLoadType type,
                                               const std::string& skinKey) const {
    RuntimeSkinInfo info{skinKey, m_runtimeLoadInfoList};
    // Filters a copy; the component's own list keeps both types.
    info.infoList.removeIf([type](const RuntimeLoadInfo* entry) { return entry->m_type != type; });
    return info;
}
