// The layouts that show a form. They differ in their picture and in how many lines they have room for.
#pragma once

#include "framework/assets/ProjectSkin_Component.h"
#include "framework/popup/Popup.h"
#include "framework/popup/forms/BasePopupForm.h"

class BasePopup : public Popup {
    Q_OBJECT
    LABEL(labelTitle)
    BINDING(QQuickItem*, msgRoot)
    BINDING_LIST(QQuickItem, msgLabelList)
    BINDING_LIST(PopupButton, btmBtnList)

public:
    void SetForm(BasePopupForm* form);
    void SetPopup(OnPopupButtonClick receiver, const Params& params = {}) override;
    void OnClickBackKey() override;

protected:
    // Throws when the form is meant for another layout.
    template <class Form>
    const Form& FormAs() const {
        return dynamic_cast<const Form&>(*m_basePopupForm);
    }

private:
    virtual void ShowPicture() = 0;
    void ShowMessage();
    void ShowButtons();
    // False when there is no text.
    bool SetMessageText(Host::Label label, const QString& text) const;
    std::string formatString(QString text) const;

    BasePopupForm* m_basePopupForm = nullptr;
    Params m_parameters;
};

class BasicPopup : public BasePopup {
    Q_OBJECT
    BINDING(Host::Picture*, image)

    void ShowPicture() override;
};

class BasicProjectSkinPopup : public BasePopup {
    Q_OBJECT
    BINDING(ProjectSkin_Component*, image)

    void ShowPicture() override;
};

class BasicSmallPopup : public BasePopup {
    Q_OBJECT

    void ShowPicture() override { FormAs<BasicSmallPopupForm>(); }
};
