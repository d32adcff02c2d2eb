// Shows a level as a number, with a star badge for its band of a thousand levels.
#pragma once

#include "host/scene/Component.h"
#include "host/scene/Transform.h"

// A band of levels. Both ends belong to it.
struct LevelGroup {
    int conditionStartLevel = 0;
    int conditionEndLevel = 0;

    constexpr bool Over(int level) const { return conditionEndLevel < level; }
    constexpr bool Equals(int level) const { return conditionStartLevel <= level && !Over(level); }
};

// The star badge of one band.
class LevelObject : public Host::Component {
    Q_OBJECT
    BINDING_LIST(QQuickItem, starList)

public:
    void SetActive(bool active) { setVisible(active); }
    void Init();
};

class Level : public Host::Component {
    Q_OBJECT
    LABEL(level)
    BINDING_LIST(LevelObject, starList)
    BINDING(QQuickItem*, effectLevelUpTransform)

public:
    static constexpr int STAR_MAX_COUNT = 10;
    static constexpr int LEVEL_GAP = 1000;

    // Templates of the layers below the table, which cannot name this class, call it from QML.
    Q_INVOKABLE void UpdateLevel(int level);
    Host::Vector3 GetEffectLevelUpPos() const { return Host::WorldPosition(m_effectLevelUpTransform); }

private:
    // Shows the badge of that band, and none for a negative one.
    void SetStart(int band);
    void Clear();
};
