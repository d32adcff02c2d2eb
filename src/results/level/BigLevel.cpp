/*
 * Keeps the latest level and passes it on once LoadFinish has found the Level, so the two calls
 * may come in either order.
 */
#include "results/level/BigLevel.h"

#include "framework/log/Debug.h"

REGISTER_COMPONENT(BigLevel);

void BigLevel::UpdateLevel(int level) {
    m_levelValue = level;
    if (m_level)
        m_level->UpdateLevel(level);
}

void BigLevel::LoadFinish(QQuickItem* instance) {
    if (!instance)
        return Debug::LogError("RunTimeLoad Failed");
    m_level = Host::Find<Level>(instance);
    UpdateLevel(m_levelValue);
}
