// The result layer's own dim, and the peek at the table under it.
#include "Game/InGame/bridge/FromLogic.h"
#include "framework/popup/PopupManager.h"
#include "framework/tween/QVATween.h"
#include "results/ResultLayer.h"

namespace {

// Seconds for a full fade between opaque and unseen; HideView takes a proportional part of it for
// a shorter way.
constexpr float kPeekSeconds = 0.15F;

} // namespace

void ResultLayer::OnStart() {
    if (PopupManager* manager = PopupManager::Instance())
        manager->AddLayer(this);
    else
        Debug::LogError("PopupManager is null");
    m_resultPopupWin->Foresee();
    m_resultPopupLose->Foresee();
    // The search goes through all descendants of each screen. The list holds guarded pointers, so
    // a picture destroyed before its turn reads as null instead of dangling.
    for (QQuickItem* screen :
         std::initializer_list<QQuickItem*>{m_resultPopupWin, m_resultPopupBigWin, m_resultPopupLose, m_resultPopupDraw,
                                            m_commonWinEffect, m_buttonExit, m_buttonShare})
        for (Host::Picture* picture : screen->findChildren<Host::Picture*>())
            m_unprepared.emplace_back(picture);
    // Connected only once m_unprepared is filled. The direct call below makes a first attempt
    // without waiting for the next idle signal.
    if (FromLogic* logic = FromLogic::Instance())
        connect(logic, &FromLogic::idle, this, &ResultLayer::PrepareWhileIdle);
    PrepareWhileIdle();
}

void ResultLayer::OnDestroy() {
    m_capture.Close();
    if (PopupManager* manager = PopupManager::Instance())
        manager->RemoveLayer(this);
}

int ResultLayer::Depth() const {
    return Host::SiblingIndex(this);
}

// Switching off always answers true, whereas switching on answers whether the dim really shows.
bool ResultLayer::SetBackground(bool enable) {
    if (enable)
        return ResetBackground();
    m_popupBG->setVisible(false);
    return true;
}

bool ResultLayer::CheckActiveLayerBG() const {
    return ItemToDimUnder() != nullptr;
}

// The dim is itself a child of alphaGroup, so without this it could be chosen as the item to lie
// under.
bool ResultLayer::IgnoreBackground(const QQuickItem* item) const {
    return item == m_popupBG || item == m_allInMine || item == m_allInOther;
}

// The topmost popup that shows or, without one, the lowest effect.
QQuickItem* ResultLayer::ItemToDimUnder() const {
    QQuickItem* found = nullptr;
    bool isPopup = false;
    // Children come in stacking order. Before popupBegin the first visible one is kept; after it
    // each visible one replaces the last, so a popup beats any effect and the topmost popup wins.
    // With two effects and two popups visible, the result is the second popup.
    for (QQuickItem* child : m_alphaGroup->childItems()) {
        if (child == m_popupEnd)
            break;
        if (child == m_popupBegin)
            isPopup = true;
        else if (child->isVisible() && !IgnoreBackground(child) && (isPopup || !found))
            found = child;
    }
    return found;
}

bool ResultLayer::ResetBackground() {
    QQuickItem* content = ItemToDimUnder();
    if (content) {
        const auto* popup = Host::Find<IPopupBG>(content);
        m_popupBG->SetColor(popup ? popup->bgColor() : Popup::DEFAULT_BG_COLOR);
        m_popupBG->stackBefore(content);
    }
    // These two bring a backdrop of their own, through which there is nothing to peek at.
    const bool isReviving = m_resultPopupRevive->isVisible() || m_resultPopupReviveSuccess->isVisible();
    // The dim also gives way while PopupManager has a popup open. Colour and place are set before
    // this, even if the dim then stays hidden.
    const bool shows = content && !isReviving && !PopupManager::hasPopup();
    m_popupBG->setVisible(shows);
    return shows;
}

void ResultLayer::HideView(bool hide) {
    // Starting from the present opacity keeps a change of direction smooth. Released at 0.4, the
    // layer has 0.6 left to go and takes 0.6 * 0.15 = 0.09 seconds.
    const auto from = static_cast<float>(opacity());
    const float to = hide ? 0 : 1;
    QVATween::cancel(this);
    QVATween::alpha(this, to, std::abs(from - to) * kPeekSeconds).SetOnComplete([this, to] { setOpacity(to); });
}
