/*
 * Keeps a button's sprite, text colour and visibility in line with its kind and its interactable
 * state, and passes a tap to the nearest Popup above it in the item tree. Both change signals lead
 * to SetSprite, which also runs once at creation to apply the initial values.
 */
#include "framework/popup/PopupButton.h"

#include "framework/assets/SpriteAtlasLoader.h"
#include "framework/popup/Popup.h"

REGISTER_COMPONENT(PopupButton);

void PopupButton::SetButtonType(Type type) {
    m_buttonType = type;
    // Must come before the signal: SetSprite hides a NONE button but does not show one that was
    // hidden.
    setVisible(true);
    Q_EMIT buttonTypeChanged();
}

Host::Sprite PopupButton::GetButtonSprite() const {
    if (m_buttonType == Type::NONE)
        return {};
    // An enabled OK button gives button_a_9, a disabled CANCEL button gives button_b_off_9.
    return SpriteAtlasLoader::ProjectPopup().GetSprite(
        fmt::format("button_{}{}_9", m_buttonType == Type::OK ? "a" : "b", m_interactable ? "" : "_off"));
}

void PopupButton::OnCreate() {
    connect(this, &PopupButton::buttonTypeChanged, this, &PopupButton::SetSprite);
    connect(this, &PopupButton::interactableChanged, this, &PopupButton::SetSprite);
    OnClick(this, [this] { AnswerDialog(); });
    SetSprite();
}

void PopupButton::SetSprite() {
    if (m_buttonType == Type::NONE)
        return setVisible(false);
    m_bg->SetSprite(GetButtonSprite());
    SetPopupTextStyle();
}

void PopupButton::SetPopupTextStyle() {
    if (m_buttonType == Type::OK)
        m_label.SetColor(m_interactable ? colorOK : colorOkDisable);
    else
        m_label.SetColor(m_interactable ? colorCancel : colorCancelDisable);
}

void PopupButton::AnswerDialog() {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* popup = qobject_cast<Popup*>(item))
            return popup->OBB_OnClickButton(this);
}
