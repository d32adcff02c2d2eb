/*
 * Keeps the back key owners in the order they registered and lets the newest entry alone decide
 * what a press does. BackKey reads that entry and offers to quit, passes it to ClosePopup, or does
 * nothing, as for Wait. ClosePopup only asks the owner to close; the entry stays listed until
 * UnRegistBackKey or KeepOnlyWithin takes it out.
 */
#include "framework/popup/BackKeyController.h"

#include "framework/log/Debug.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/util/CommonUtill.h"

void BackKeyController::RegistBackKey(BackKeyPrefabType prefabType, BackKeyType type, QQuickItem* owner) {
    if (type == BackKeyType::None)
        Debug::LogError("BackKeyController Regist Rule Error !!");
    else
        m_backPriorityList.push_back({prefabType, type, owner});
}

void BackKeyController::UnRegistBackKey(const QQuickItem* owner) {
    // The test for a null owner matters because an entry whose item is gone reads as null too and
    // would otherwise match.
    const auto isOwners = [owner](const BackKeyInfo& info) { return owner && info.classObject == owner; };
    if (const auto found = std::ranges::find_if(m_backPriorityList, isOwners); found != m_backPriorityList.end())
        m_backPriorityList.erase(found);
}

void BackKeyController::KeepOnlyWithin(const std::vector<QQuickItem*>& items) {
    std::erase_if(m_backPriorityList, [&items](const BackKeyInfo& info) {
        // Climbs from the owner through its parents. An owner that is gone already skips the loop,
        // so its entry is dropped as well.
        for (const QQuickItem* item = info.classObject; item; item = item->parentItem())
            if (std::ranges::find(items, item) != items.end())
                return false;
        return true;
    });
}

void BackKeyController::BackKey() {
    // The entry is passed on as a copy, since closing may unregister the owner and so change the
    // list.
    if (m_backPriorityList.empty() || m_backPriorityList.back().type == BackKeyType::OverAppExit)
        OpenAppExitPopup();
    else if (const BackKeyInfo last = m_backPriorityList.back(); last.type == BackKeyType::Close)
        ClosePopup(last);
}

void BackKeyController::ClosePopup(const BackKeyInfo& info) {
    auto* owner = qobject_cast<Host::Component*>(info.classObject);
    if (!owner || owner->IsDestroyed())
        return;
    switch (info.prefabType) {
    case BackKeyPrefabType::Popup:
        if (auto* popup = qobject_cast<Popup*>(owner); popup && !popup->IsClosing())
            popup->OnClickBackKey();
        break;
    case BackKeyPrefabType::Layer:
        if (auto* layer = dynamic_cast<IBackKeyLayer*>(owner))
            layer->Clear();
        break;
    case BackKeyPrefabType::NotiPopup:
        if (auto* notice = dynamic_cast<IBackKeyNotiPopup*>(owner))
            notice->Close();
        break;
    case BackKeyPrefabType::ResultPopup: break;
    }
}

void BackKeyController::OpenAppExitPopup() {
    GlobalPopup::OpenAppExitPopup([](POPUP_BUTTON_TYPE type, Popup*) {
        if (type == POPUP_BUTTON_TYPE::OK)
            Vosk::Utill::CommonUtill::ApplicationQuit();
        // True closes the exit dialog whichever button was pressed.
        return true;
    });
}
