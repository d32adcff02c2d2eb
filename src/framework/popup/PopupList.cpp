/*
 * Opens a template in the current scene's manager and turns a standard exception on the way into a
 * log entry and a null result.
 */
#include "framework/popup/PopupList.h"

#include "framework/log/Debug.h"

QQuickItem* PopupList::OpenItem(const PopupPrefab& prefab, BackKeyType type) {
    // The cached manager goes with its scene, so it is looked up again once it is gone.
    if (!m_popupManager || m_popupManager->IsDestroyed())
        m_popupManager = PopupManager::Instance();
    try {
        Debug::Assert(!m_popupManager.isNull(), "no PopupManager to open " + prefab.popupPrefab);
        return m_popupManager->OpenPopupPrefab(prefab, type);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return nullptr;
    }
}

void PopupList::ReportWrongClass(const PopupPrefab& prefab) {
    Debug::LogError("팝업 규칙에 어긋나는 팝업 발견!! {}", prefab.popupPrefab);
}
