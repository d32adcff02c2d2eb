/*
 * Open starts a countdown that ends in Close, and Close completes the task with true.
 */
#include "results/popups/ResultPopup_Timed.h"

#include "host/Clock.h"

REGISTER_COMPONENT(ResultPopup_LevelUp);
REGISTER_COMPONENT(ResultPopup_ReviveSuccess);

Host::Task<bool> ResultPopup_Timed::Open() {
    // Comes before CloseInTime, so that the new countdown is not among the tasks ended.
    Tasks().End();
    CloseInTime();
    return ResultPopup::Open();
}

Host::Task<> ResultPopup_Timed::CloseInTime() {
    co_await Host::Delay(m_seconds);
    Close();
}

void ResultPopup_Timed::Close() {
    ResultPopup::Close();
    SetResult(true);
}

void ResultPopup_LevelUp::SetAfterLevel(int level) {
    m_levelValue = level;
    if (m_level)
        m_level->UpdateLevel(level);
}

void ResultPopup_LevelUp::LoadFinish(QQuickItem* instance) {
    if (!instance)
        return Debug::LogError("RunTimeLoad Failed");
    m_level = Host::Find<BigLevel>(instance);
    // The medal and the level may come in either order.
    SetAfterLevel(m_levelValue);
}
