/*
 * Makes instances of templates under an anchor and remembers them by template path. On start,
 * RuntimeLoadObject asks its holder for the running edition's path and passes it to Show, which
 * reuses a living instance or makes one.
 */
#include "framework/assets/RuntimeLoadObject.h"

#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"
#include "host/scene/Templates.h"
#include "host/scene/Transform.h"

REGISTER_COMPONENT(RuntimeLoadInfo);
REGISTER_COMPONENT(RuntimeLoadObject);

void RuntimeLoadInfo::Show(const std::string& prefab) {
    QQuickItem* instance = GetGameObject(prefab);
    if (!instance) {
        // A failed attempt stores nothing, so a later Show tries again.
        instance = RuntimeLoadObject::InstantiatePrefab(prefab, m_parentRoot);
        if (!instance)
            return;
        // Stored before the signal, so that a handler can already find it with GetGameObject. The
        // pointer turns null when the item is deleted, and the next Show then replaces it.
        m_prefabDic[prefab] = instance;
        Q_EMIT action(instance);
    }
    // Goes by m_active, not by the last SetActive. Other instances of this anchor stay as they
    // are, so a caller that swaps templates hides them first.
    instance->setVisible(m_active);
}

void RuntimeLoadInfo::SetActive(bool active) {
    for (const auto& [prefab, instance] : m_prefabDic)
        if (instance)
            instance->setVisible(active);
}

QQuickItem* RuntimeLoadInfo::GetGameObject(const std::string& prefab) const {
    const auto found = m_prefabDic.find(prefab);
    return found == m_prefabDic.end() ? nullptr : found->second;
}

QQuickItem* RuntimeLoadObject::InstantiatePrefab(const std::string& prefab, QQuickItem* parent) {
    QQuickItem* instance = Host::Instantiate(prefab, parent);
    if (instance) {
        Host::SetLocalPosition(instance, {});
        // The suffix marks instances made at run time: "Table" becomes "TableRunTimeLoadPrefab".
        instance->setObjectName(instance->objectName() + RunTimeInstantiateName);
    }
    return instance;
}

int RuntimeLoadObject::Edition() {
    return static_cast<int>(ZPH_Environment::Instance().ProjectType);
}

void RuntimeLoadObject::OnStart() {
    Debug::Assert(m_info && m_info->m_gameObjectPrefab, "RuntimeLoadObject has no template holder");
    const std::string prefab = m_info->m_gameObjectPrefab->GetPrefab(Edition());
    if (prefab.empty())
        Debug::LogError("RuntimeLoadObject is Null :: {}", m_info->m_gameObjectPrefab->objectName().toStdString());
    else
        m_info->Show(prefab);
}
