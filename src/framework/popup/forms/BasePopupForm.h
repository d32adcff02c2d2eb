// A message dialog as mere data: title, lines, picture and buttons. The dialog manager wraps it in the layout that it
// names. Any text may hold {0}, {1} and so on, which the opener's parameters fill.
#pragma once

#include "framework/popup/PopupButton.h"

#include <array>

struct FormButton {
    POPUP_BUTTON_TYPE type = POPUP_BUTTON_TYPE::NONE;
    QString label;
    bool enable = true;
};

class BasePopupForm : public Host::Component {
    Q_OBJECT
    SETTING(QString, title, {})
    SETTING(PopupButton::Type, buttonType_0, PopupButton::Type::OK)
    SETTING(PopupButton::Type, buttonType_1, PopupButton::Type::NONE)
    SETTING(QString, buttonLabel_0, {})
    SETTING(QString, buttonLabel_1, {})
    SETTING(bool, buttonEnable_0, true)
    SETTING(bool, buttonEnable_1, true)
    SETTING(QString, messageLine_1st, {})
    SETTING(QString, messageLine_2nd, {})
    SETTING(QString, messageLine_3rd, {})

public:
    using Lines = std::array<QString, 3>;
    using Buttons = std::array<FormButton, 2>;

    BasePopupForm() = default;
    BasePopupForm(const QString& title, const Lines& lines, const Buttons& buttons);

    // The resource path of the layout.
    virtual std::string GetPreFab() const = 0;

    const QString& Title() const { return m_title; }
    Lines MessageLines() const { return {m_messageLine_1st, m_messageLine_2nd, m_messageLine_3rd}; }
    Buttons GetButtons() const;
};

class BasicPopupForm : public BasePopupForm {
    Q_OBJECT

public:
    // The path of a picture below assets/; empty for none.
    SETTING(QString, sprite, {})

    using BasePopupForm::BasePopupForm;
    std::string GetPreFab() const override { return "BasicPopup"; }
};

class BasicProjectSkinForm : public BasePopupForm {
    Q_OBJECT

public:
    // A sprite of the edition's own atlas.
    SETTING(QString, spriteName, {})

    using BasePopupForm::BasePopupForm;
    std::string GetPreFab() const override { return "BasicProjectSkinPopup"; }
};

// Has room for two lines only.
class BasicSmallPopupForm : public BasePopupForm {
    Q_OBJECT

public:
    using BasePopupForm::BasePopupForm;
    std::string GetPreFab() const override { return "BasicSmallPopup"; }
};
