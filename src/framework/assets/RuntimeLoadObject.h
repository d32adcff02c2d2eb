// Fills an empty anchor of a screen with the edition's own template when the screen starts.
#pragma once

#include "framework/assets/LoadObject_ScriptableObject.h"
#include "host/scene/Component.h"

#include <map>

// One anchor, the holder of its templates, and the instances made of them so far.
class RuntimeLoadInfo : public QObject {
    Q_OBJECT

public:
    enum class RunTimeLoadType { Project, Skin };
    Q_ENUM(RunTimeLoadType)

    SETTING(RunTimeLoadType, type, RunTimeLoadType::Project)
    SETTING(LoadObject_ScriptableObject*, gameObjectPrefab, nullptr)
    BINDING(QQuickItem*, parentRoot)
    // Whether an instance is visible when its turn comes.
    SETTING(bool, active, true)

    // Makes the template's instance if this is its first turn.
    void Show(const std::string& prefab);
    void SetActive(bool active);
    QQuickItem* GetGameObject(const std::string& prefab) const;

Q_SIGNALS:
    // Once for each instance, right after it is made.
    void action(QQuickItem* instance);

private:
    std::map<std::string, QPointer<QQuickItem>> m_prefabDic;
};

class RuntimeLoadObject : public Host::Component {
    Q_OBJECT
    SETTING(RuntimeLoadInfo*, info, nullptr)

public:
    static constexpr auto RunTimeInstantiateName = "RunTimeLoadPrefab";

    static QQuickItem* InstantiatePrefab(const std::string& prefab, QQuickItem* parent);

protected:
    static int Edition();
    void OnStart() override;
};
