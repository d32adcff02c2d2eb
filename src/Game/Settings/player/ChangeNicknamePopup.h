// The dialog in which the player types a nickname. Judging the name is up to whoever opened it.
#pragma once

#include "framework/popup/SimpleBasePopup.h"

#include <QFont>

class ChangeNicknamePopup : public SimpleBasePopup {
    Q_OBJECT
    LABEL(inputField)

public:
    // Starts the input with the current nickname.
    void SetPopup(OnPopupButtonClick receiver, const Params& params = {}) override;

    QFont Font() const { return m_inputField->property("font").value<QFont>(); }
    // As the player sees it, with the syllable that the keyboard is still composing.
    std::string Nickname() const { return m_inputField->property("displayText").toString().toStdString(); }
};
