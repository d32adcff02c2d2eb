// Lets toasts in one after another, at most two on screen; the rest wait their turn.
#pragma once

#include "framework/toast/Toast.h"

#include <deque>

class ToastPopup;

class ToastManager : public Host::Component {
    Q_OBJECT
    BINDING(QString, toastPrefab)
    BINDING(QString, updatePrefab)
    BINDING(QQuickItem*, normalToastroot)
    BINDING(QQuickItem*, staticToastroot)

public:
    void Add(const std::string& desc);
    void Close(ToastPopup* toast);
    void MoveComplete();
    void UpdateToastOpen(Toast::Installer install);

private:
    void OpenNextToast();
    void Open(const std::string& desc);
    void Reorder();

    std::deque<std::string> m_toastQueue;
    // Those on screen, by their slot: the newest first.
    std::deque<ToastPopup*> m_list;
    bool m_isToastMoving = false;
};
