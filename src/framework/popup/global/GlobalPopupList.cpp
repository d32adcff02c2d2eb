/*
 * Maps each kind of app-wide dialog to its template and its usual back key behaviour, for opening
 * a dialog and for finding one that is open.
 */
#include "framework/popup/global/GlobalPopupList.h"

REGISTER_COMPONENT(GlobalPopupList);

bool GlobalPopupList::CheckPopupActive(const PopupManager* manager, GLOBAL_POPUP type) const {
    // No manager, no such dialog and a hidden one all count as inactive.
    const QQuickItem* dialog = manager ? manager->CheckExist(GetPopupPrefab(type)) : nullptr;
    return dialog && dialog->isVisible();
}

GlobalPopupList::Entry GlobalPopupList::EntryOf(GLOBAL_POPUP type) const {
    using enum GLOBAL_POPUP;
    using enum BackKeyType;
    switch (type) {
    case NETWORK_LOADING: return {m_networkLoading, Wait};
    case TEMPORARY_ERROR: return {m_temporaryError, Close};
    case MESSAGE_BOX: return {m_messageBox, Close};
    case CENTER_NOTIFY: return {m_centerNotify, None};
    case CONFIRM_BOX: return {m_confirmBox, Close};
    case RESOLVE_CONFLICT_POPUP: return {m_resolveConflictPopup, Wait};
    case RESOLVE_COMPLETE_POPUP: return {m_resolveCompletePopup, Wait};
    case RESOLVE_CHECK_POPUP: return {m_resolveCheckPopup, Wait};
    case CONNECTION_FAIL: return {m_connectionFailPopup, Wait};
    case FIRST_CONNECTION_FAIL: return {m_firstConnectionErrorPopup, Wait};
    case APP_EXIT_POPUP: return {m_appExitPopup, Close};
    }
    // Reached only by a value outside the enumeration. The empty template makes OpenGlobalPopup
    // return null before it stores the manager.
    return {};
}
