/*
 * Takes a dialog from its opening bounce through its answers to its removal. A tap enters at
 * OBB_OnClickButton, which asks the receivers and, if they agree, calls ClosePopup; the manager
 * answers with BeginClosing. That starts the close animation and a timed call to
 * PopupAnimationComplete, where the manager removes the dialog. m_isClosing is set once on this
 * path and not reset, which shuts out further taps and a late start.
 */
#include "framework/popup/Popup.h"

#include "framework/log/Debug.h"
#include "framework/popup/PopupManager.h"
#include "framework/sound/GlobalSoundList.h"
#include "framework/tween/QVATween.h"
#include "host/Clock.h"

namespace {

constexpr float kOpenSeconds = 0.25F;
constexpr float kOpenFromScale = 0.7F;
constexpr float kCloseSeconds = 0.1F;
constexpr float kCloseToScale = 0.9F;

Host::Vector3 Scale(float scale) {
    return {scale, scale, 1};
}

PopupButton* BackKeyButton(const QList<PopupButton*>& buttons) {
    for (const POPUP_BUTTON_TYPE type : {POPUP_BUTTON_TYPE::CANCEL, POPUP_BUTTON_TYPE::OK})
        if (const auto found = std::ranges::find(buttons, type, &PopupButton::ButtonType); found != buttons.end())
            return *found;
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(Popup);

void Popup::SetManager(PopupManager* manager) {
    m_popupManager = manager;
}

void Popup::SetPopup(OnPopupButtonClick receiver, const Params&) {
    // target yields a pointer only when the receiver holds a plain function of this type, so a
    // lambda or an empty receiver goes on to replace the list.
    if (const auto* function = receiver.target<decltype(&DontUpdate)>(); function && *function == &DontUpdate)
        return;
    OnClick.clear();
    if (receiver)
        OnClick.push_back(std::move(receiver));
}

bool Popup::SendButtonClick(POPUP_BUTTON_TYPE type, Popup* popup) {
    bool closes = true;
    // A copy, since a receiver may replace the receivers.
    for (const OnPopupButtonClick& receiver : std::vector(OnClick))
        closes = receiver(type, popup);
    return closes;
}

void Popup::OBB_OnClickButton(QQuickItem* control) {
    // Null for a control of another class, which therefore has no disabled state to check and
    // answers NONE.
    const auto* button = qobject_cast<PopupButton*>(control);
    if (m_isClosing || (button && !button->IsInteractable()))
        return;
    GlobalSoundList::PlayButtonSound();
    // A receiver that throws is logged, and the dialog then closes as if the answer had been true.
    try {
        if (!SendButtonClick(button ? button->ButtonType() : POPUP_BUTTON_TYPE::NONE, this))
            return;
    } catch (const std::exception& error) {
        Debug::LogError("Exception catched :{}", error.what());
    }
    // The receiver may have swept the dialog away already, as by starting a new game.
    if (!IsDestroyed())
        ClosePopup();
}

void Popup::OnClickBackKey() {
    GlobalSoundList::PlayButtonSound();
    ClosePopup();
}

bool Popup::AnswerBackKey(const QList<PopupButton*>& buttons) {
    PopupButton* button = BackKeyButton(buttons);
    // The qualified call bypasses a subclass's OnClickBackKey, which would recurse if it was the
    // one that called this method.
    if (IsOnClickNull())
        Popup::OnClickBackKey();
    else if (button)
        OBB_OnClickButton(button);
    return button != nullptr;
}

void Popup::ClosePopup() {
    if (IsDestroyed())
        Debug::LogError("존재하지 않는 팝업에러");
    else if (m_popupManager)
        m_popupManager->ClosePopup(this);
}

void Popup::BeginClosing() {
    // Set before the animation starts, so that no tap or back key can ask for a second close
    // meanwhile.
    m_isClosing = true;
    setEnabled(false);
    PopupCloseFromManager();
}

void Popup::Initialize() {
    PlaceAtCentre(kOpenFromScale);
}

void Popup::PlaceAtCentre(float scale) {
    Host::SetLocalRotation(this, {});
    Host::SetLocalScale(this, Scale(scale));
    Host::SetLocalPosition(this, {});
}

void Popup::OnStart() {
    // Closed before its first frame: opening now would cancel the close for good.
    if (m_isClosing)
        return;
    QVATween::cancel(this);
    // The easing overshoots: the scale runs from 0.7 to a little above 1 and then settles at 1.
    QVATween::value(this, Scale(kOpenFromScale), Scale(1), kOpenSeconds)
        .SetEase(QVATween::EaseType::easeOutBack)
        .SetOnUpdateVector3([this](Host::Vector3 scale) { PopupAnimation(scale); })
        .SetOnComplete([this] {
            // A new game completes every tween wherever it stands.
            PopupAnimation(Scale(1));
            PopupAnimationStartComplete();
        });
}

void Popup::PopupCloseFromManager() {
    Debug::LogVerb("PopupCloseFromManager");
    QVATween::cancel(this);
    QVATween::value(this, Scale(1), Scale(kCloseToScale), kCloseSeconds)
        .SetOnUpdateVector3([this](Host::Vector3 scale) { PopupAnimation(scale); });
    // Not left to the tween, which the table may cancel along with all others.
    Host::Clock::After(kCloseSeconds, this, [this] {
        // The dialog may have been destroyed during the 0.1 second wait, as by CloseAllPopup.
        if (!IsDestroyed())
            PopupAnimationComplete();
    });
}

void Popup::PopupAnimationComplete() {
    Debug::LogVerb("PopupAnimationComplete");
    if (m_popupManager)
        m_popupManager->ClosePopupReal(this);
}
