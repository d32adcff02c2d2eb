/*
 * Keeps a scene's open dialogs in one list, from which the drawing order and the dim follow.
 * Opening appends a dialog and registers it for the back key. Closing a Popup first plays its
 * animation, which comes back to ClosePopupReal, while other items go there directly. Changes to
 * the list end in ReorderPopup, which restacks the dialogs, places the dim and emits changed. A
 * blocking dialog hides the dims of the layers; without one, the highest layer that needs a dim
 * shows its own.
 */
#include "framework/popup/PopupManager.h"

#include "framework/log/Debug.h"
#include "framework/popup/forms/BasePopup.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/popup/global/TroubleNotices.h"
#include "host/scene/Templates.h"

#include <QColor>

#include <algorithm>
#include <ranges>
#include <vector>

namespace {

// Those of the loaded scenes, oldest first. The scene made last has the say; should it go, as one that could not be
// made does, the one of the scene that stayed has it again.
struct SceneManager {
    std::vector<QPointer<PopupManager>> managers;
};

BasePopup* Wrap(BasePopupForm* form) {
    QQuickItem* wrapper = Host::Instantiate(form->GetPreFab(), form->parentItem());
    // Until dismissed, leaving this function early destroys both items, so that no half-wrapped
    // dialog remains.
    auto discard = qScopeGuard([&] {
        Host::Destroy(form);
        Host::Destroy(wrapper);
    });
    auto* popup = qobject_cast<BasePopup*>(wrapper);
    Debug::Assert(popup, "can't wrap a form in " + form->GetPreFab());
    // Qt keeps two parents: the first call makes the popup own the form, the second places the
    // form inside it on screen.
    form->setParent(popup);
    form->setParentItem(popup);
    popup->SetForm(form);
    discard.dismiss();
    return popup;
}

} // namespace

REGISTER_COMPONENT(PopupManager);

PopupManager* PopupManager::Instance() {
    auto& managers = Host::PerApp<SceneManager>().managers;
    // Sweeps managers that are gone or marked as destroyed, so that the last one left is usable.
    std::erase_if(managers, [](const QPointer<PopupManager>& manager) { return !manager || manager->IsDestroyed(); });
    return managers.empty() ? nullptr : managers.back().data();
}

DialogChanges& PopupManager::Changes() {
    return Host::PerApp<DialogChanges>();
}

bool PopupManager::hasPopup() {
    return Instance() && !Instance()->m_popupList.empty();
}

void PopupManager::OnCreate() {
    Host::PerApp<SceneManager>().managers.emplace_back(this);
    GlobalPopup::SetPopupManager(this);
    // The list is still empty, but this emits changed, which tells listeners that the new scene
    // starts without dialogs.
    ReorderPopup();
    TroubleNotices::ShowSoon();
}

void PopupManager::OnDestroy() {
    std::erase(Host::PerApp<SceneManager>().managers, this);
    m_layerList.clear();
}

QQuickItem* PopupManager::OpenPopupPrefab(const PopupPrefab& prefab, BackKeyType backKeyType) {
    if (!prefab) {
        Debug::LogError("PopupPrefab is null.");
        return nullptr;
    }
    QQuickItem* dialog = CreateDialog(prefab.popupPrefab);
    if (!dialog)
        return nullptr;

    // Stored under the requested path even if the item is a wrapper, so that CheckExist finds a
    // form by its own template.
    m_popupList.push_back({dialog, prefab.popupPrefab});
    // With None the dialog gets no entry, and the back key stays with the owner before it.
    if (backKeyType != BackKeyType::None)
        BackKeyController::Instance().RegistBackKey(BackKeyPrefabType::Popup, backKeyType, dialog);
    if (auto* popup = qobject_cast<Popup*>(dialog)) {
        popup->SetManager(this);
        popup->Initialize();
    }
    ReorderPopup();
    return dialog;
}

QQuickItem* PopupManager::OpenPopupPrefab(const StaticPopupPrefab& prefab) {
    return OpenPopupPrefab(prefab.implPopupPrefab, BackKeyType::Close);
}

QQuickItem* PopupManager::CreateDialog(const std::string& path) {
    QQuickItem* dialog = Host::HasTemplate(path) ? Host::Instantiate(path, m_popupsRoot) : nullptr;
    if (!dialog) {
        Debug::LogError("can't find prefab {}", path);
        return nullptr;
    }
    if (auto* form = qobject_cast<BasePopupForm*>(dialog))
        dialog = Wrap(form);
    // A size counts as empty when either its width or its height is not positive.
    if (dialog->size().isEmpty())
        Host::Stretch(dialog);
    return dialog;
}

void PopupManager::ClosePopup(QQuickItem* dialog) {
    if (auto* popup = qobject_cast<Popup*>(dialog))
        popup->BeginClosing();
    else
        ClosePopupReal(dialog);
}

void PopupManager::ClosePopupReal(QQuickItem* dialog) {
    // False when the dialog has left the list already; it is still destroyed, but there is nothing
    // to unregister or restack.
    const bool wasOpen = std::erase_if(m_popupList, [dialog](const auto& entry) { return entry.popupObj == dialog; });
    if (wasOpen)
        BackKeyController::Instance().UnRegistBackKey(dialog);
    Host::Destroy(dialog);
    if (wasOpen)
        ReorderPopup();
}

void PopupManager::CloseAllPopup() {
    // The list is emptied first, so that code run by the destruction of a dialog finds none open.
    for (const PopupGameObject& entry : std::exchange(m_popupList, {})) {
        BackKeyController::Instance().UnRegistBackKey(entry.popupObj);
        Host::Destroy(entry.popupObj);
    }
    ReorderPopup();
}

void PopupManager::OnClickBackKey() {
    Debug::LogDebug("Escape ESCAPE", QColor(Qt::white));
    if (Popup* top = m_popupList.empty() ? nullptr : m_popupList.back().GetPopup(); top && !top->IsClosing())
        top->OnClickBackKey();
}

QQuickItem* PopupManager::CheckExist(const PopupPrefab& prefab) const {
    const auto found = std::ranges::find(m_popupList, prefab.popupPrefab, &PopupGameObject::originPopupPrefab);
    return found == m_popupList.end() ? nullptr : found->popupObj;
}

Popup* PopupManager::TopmostBlocking() const {
    // Searches from the end, where the dialog drawn last stands. A dialog that is closing still
    // counts until ClosePopupReal takes it out, so the dim stays through its animation.
    for (const auto& entry : std::views::reverse(m_popupList))
        if (Popup* popup = entry.GetPopup(); popup && popup->IsBlock())
            return popup;
    return nullptr;
}

void PopupManager::ReorderPopup() {
    if (IsDestroyed())
        return;
    // Items destroyed elsewhere leave null entries, which the loop below would dereference.
    std::erase_if(m_popupList, [](const PopupGameObject& entry) { return !entry.popupObj; });
    // Moves the dialogs that stay on top to the end and keeps the order within both groups: A, B,
    // C with B staying on top becomes A, C, B.
    std::ranges::stable_partition(m_popupList, [](const PopupGameObject& entry) {
        const Popup* popup = entry.GetPopup();
        return !popup || !popup->StaysOnTop();
    });
    // Raising each item in turn leaves the last entry on top. The loop runs over a copy, since
    // showing an item may run handlers that change the list.
    for (const PopupGameObject& entry : std::vector(m_popupList)) {
        entry.popupObj->setVisible(true);
        Host::SetAsLastSibling(entry.popupObj);
    }
    if (Popup* blocking = TopmostBlocking())
        DimBelow(*blocking);
    else
        Undim();
    Q_EMIT Changes().changed();
}

void PopupManager::Undim() {
    if (m_popupBG)
        m_popupBG->setVisible(false);
    SetLayerBG(true);
}

void PopupManager::DimBelow(Popup& popup) {
    Debug::LogVerb("팝업 표시 {0} / popup sibling index:{0}", Host::SiblingIndex(&popup));
    if (!m_popupBG)
        m_popupBG = Host::Instantiate<PopupBG>(m_popupBGPrefab.toStdString(), m_popupsRoot);
    if (!m_popupBG)
        return Debug::LogError("not found PopupBG script!");

    m_popupBG->setVisible(true);
    // An active layer's colour goes before the dialog's own.
    if (const PopupBG* layerDim = GetLayerBG())
        m_popupBG->CopyBG(layerDim);
    else
        m_popupBG->SetColor(popup.bgColor());
    // Needed on each pass, because the dialogs have just been raised above the dim. With A
    // blocking and B above it not, the order becomes dim, A, B.
    m_popupBG->stackBefore(&popup);
    Debug::LogVerb("팝업BG 표시 {0} / popupBG sibling index:{0}", Host::SiblingIndex(m_popupBG));
    SetLayerBG(false);
}

void PopupManager::AddLayer(ILayerBG* layer) {
    m_layerList.push_back(layer);
    // Depths 1, 5, 3 become 5, 3, 1, and equal depths keep the order in which they were added.
    // Depth is read for sorting only here.
    std::ranges::stable_sort(m_layerList, std::greater(), &ILayerBG::Depth);
}

// The list holds plain pointers and does not own the layers, so a layer has to be removed before
// it is destroyed.
void PopupManager::RemoveLayer(ILayerBG* layer) {
    std::erase(m_layerList, layer);
}

void PopupManager::SetLayerBG(bool enable) {
    // Enabling stops at the first layer that reports its dim as shown, which is the highest;
    // hiding goes through them all.
    for (ILayerBG* layer : m_layerList)
        if (layer->SetBackground(enable) && enable)
            return;
}

PopupBG* PopupManager::GetLayerBG() const {
    const auto active = std::ranges::find_if(m_layerList, &ILayerBG::CheckActiveLayerBG);
    return active == m_layerList.end() ? nullptr : (*active)->GetPopupBG();
}
