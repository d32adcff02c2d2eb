/*
 * Sets the input up once the base dialog is ready: the stored nickname goes in before selectAll,
 * which works on the text then present.
 */
#include "Game/Settings/player/ChangeNicknamePopup.h"

#include "Game/Data/GameData.h"

REGISTER_COMPONENT(ChangeNicknamePopup);

void ChangeNicknamePopup::SetPopup(OnPopupButtonClick receiver, const Params& params) {
    SimpleBasePopup::SetPopup(std::move(receiver), params);
    m_inputField.SetText(GameData::UserInfo().nickName);
    // Ready to be typed over.
    m_inputField->forceActiveFocus();
    QMetaObject::invokeMethod(m_inputField, "selectAll");
}
