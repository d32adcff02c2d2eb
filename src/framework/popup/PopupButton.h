// A dialog's answer button. Its kind decides its look, and a tap goes to the dialog that it lies in.
#pragma once

#include "host/ui/Button.h"
#include "host/ui/Picture.h"

#include <boost/describe.hpp>

class PopupButton : public Host::Button {
    Q_OBJECT

public:
    enum class Type { NONE, CANCEL, OK };
    Q_ENUM(Type)
    BOOST_DESCRIBE_NESTED_ENUM(Type, NONE, CANCEL, OK)

    static constexpr QColor colorOK{196, 41, 20};
    static constexpr QColor colorCancel{78, 70, 17};
    static constexpr QColor colorOkDisable{255, 249, 236};
    static constexpr QColor colorCancelDisable{248, 222, 194};

    Type ButtonType() const { return m_buttonType; }
    // NONE hides the button; any other kind shows it.
    void SetButtonType(Type type);
    void SetText(std::string_view text) { m_label.SetText(text); }
    void SetButtonEnabled(bool enabled) { SetInteractable(enabled); }
    Host::Sprite GetButtonSprite() const;

protected:
    void OnCreate() override;

private:
    LABEL(label)
    BINDING(Host::Picture*, bg)
    SETTING(PopupButton::Type, buttonType, Type::OK)

    void SetSprite();
    void SetPopupTextStyle();
    void AnswerDialog();
};

using POPUP_BUTTON_TYPE = PopupButton::Type;
