// The catalogue of the app-wide dialogs, and what the back key does in each.
#pragma once

#include "framework/popup/PopupList.h"

enum class GLOBAL_POPUP {
    NETWORK_LOADING,
    TEMPORARY_ERROR,
    MESSAGE_BOX,
    CENTER_NOTIFY,
    CONFIRM_BOX,
    RESOLVE_CONFLICT_POPUP,
    RESOLVE_COMPLETE_POPUP,
    RESOLVE_CHECK_POPUP,
    CONNECTION_FAIL,
    FIRST_CONNECTION_FAIL,
    APP_EXIT_POPUP
};

class GlobalPopupList : public PopupList {
    Q_OBJECT
    BINDING(QString, networkLoading)
    BINDING(QString, temporaryError)
    BINDING(QString, messageBox)
    BINDING(QString, centerNotify)
    BINDING(QString, confirmBox)
    BINDING(QString, resolveConflictPopup)
    BINDING(QString, resolveCompletePopup)
    BINDING(QString, resolveCheckPopup)
    BINDING(QString, connectionFailPopup)
    BINDING(QString, firstConnectionErrorPopup)
    BINDING(QString, appExitPopup)

public:
    PopupPrefab GetPopupPrefab(GLOBAL_POPUP type) const { return EntryOf(type).prefab; }
    bool CheckPopupActive(const PopupManager* manager, GLOBAL_POPUP type) const;

    // The dialog shows the texts and has no receiver yet. A caller may give the back key another part over it.
    template <class T = Popup>
    T* OpenGlobalPopup(PopupManager* manager, GLOBAL_POPUP type, const Popup::Params& texts = {},
                       std::optional<BackKeyType> backKey = {}) {
        const Entry entry = EntryOf(type);
        if (!entry.prefab)
            return nullptr;
        m_popupManager = manager;
        T* popup = OpenPopup<T>(entry.prefab, backKey.value_or(entry.backKey));
        if (popup)
            static_cast<Popup*>(popup)->SetPopup({}, texts);
        return popup;
    }

private:
    struct Entry {
        PopupPrefab prefab;
        BackKeyType backKey = BackKeyType::Wait;
    };

    Entry EntryOf(GLOBAL_POPUP type) const;
};
