/*
 * Lets queued texts through one by one: Add, Close and MoveComplete all end in OpenNextToast,
 * which opens the front text only while a slot is free and no toast is sliding in. Open raises the
 * moving flag, and MoveComplete or Reorder lowers it. Update toasts go to a root of their own and
 * bypass both the queue and the limit.
 */
#include "framework/toast/ToastManager.h"

#include "framework/log/Debug.h"
#include "framework/toast/ToastPopup.h"
#include "framework/util/FlagText.h"
#include "host/scene/Templates.h"
#include "host/scene/Transform.h"

namespace {

constexpr std::size_t kMostOnScreen = 2;

} // namespace

REGISTER_COMPONENT(ToastManager);

void ToastManager::Add(const std::string& desc) {
    Debug::LogVerb("ToastManager Add {}", desc);
    m_toastQueue.push_back(desc);
    OpenNextToast();
}

void ToastManager::Close(ToastPopup* toast) {
    // Leaves the list before Reorder runs, so the remaining toasts close the gap and the destroyed
    // one is not placed again.
    std::erase(m_list, toast);
    Host::Destroy(toast);
    Reorder();
    OpenNextToast();
}

void ToastManager::MoveComplete() {
    m_isToastMoving = false;
    OpenNextToast();
}

void ToastManager::UpdateToastOpen(Toast::Installer install) {
    Debug::LogVerb("ToastManager StaticOpen");
    Host::Instantiate<UpdateToastPopup>(m_updatePrefab.toStdString(), m_staticToastroot)->Open(std::move(install));
}

void ToastManager::OpenNextToast() {
    if (m_toastQueue.empty())
        return;
    if (m_list.size() >= kMostOnScreen || m_isToastMoving)
        return Debug::LogWarn("Wait Toast. list.Count {0} isToastMoving {1}", m_list.size(), FlagText(m_isToastMoving));
    Debug::LogVerb("OpenNextToast {}", m_toastQueue.front());
    Open(m_toastQueue.front());
    // Popped only after Open, which reads the text through a reference to this very element.
    m_toastQueue.pop_front();
}

void ToastManager::Open(const std::string& desc) {
    m_isToastMoving = true;
    Debug::LogVerb("ToastManager Open desc:{}", desc);
    auto* newest = Host::Instantiate<ToastPopup>(m_toastPrefab.toStdString(), m_normalToastroot);
    newest->SetPopup(this, desc);
    Host::SetSiblingIndex(newest, 0);
    m_list.push_front(newest);
    // The newest takes slot 0 and a toast already there goes to slot 1, which also cuts its stay
    // short.
    for (int slot = 0; ToastPopup * toast : m_list)
        toast->Open(slot++);
}

// Snapping into place cuts any slide short, so nothing is moving afterwards.
void ToastManager::Reorder() {
    for (int slot = 0; ToastPopup * toast : m_list)
        toast->Reorder(slot++);
    // Cancelled slides do not report MoveComplete, so the queue would stay blocked without this.
    m_isToastMoving = false;
}
