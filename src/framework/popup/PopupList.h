// The base of every catalogue of dialog templates: opens them in the scene's manager as the class asked for.
#pragma once

#include "framework/popup/PopupManager.h"

class PopupList : public Host::Component {
    Q_OBJECT

public:
    // Null, having logged why, when the dialog does not open or is no T.
    template <class T = Popup>
    T* OpenPopup(const PopupPrefab& prefab, BackKeyType type) {
        QQuickItem* dialog = OpenItem(prefab, type);
        auto* typed = dynamic_cast<T*>(dialog);
        if (dialog && !typed)
            ReportWrongClass(prefab);
        return typed;
    }

    template <class T = Popup>
    T* OpenPopup(const StaticPopupPrefab& prefab) {
        return prefab.implPopupPrefab ? OpenPopup<T>(prefab.implPopupPrefab, BackKeyType::Close) : nullptr;
    }

protected:
    QPointer<PopupManager> m_popupManager;

private:
    QQuickItem* OpenItem(const PopupPrefab& prefab, BackKeyType type);
    static void ReportWrongClass(const PopupPrefab& prefab);
};
