/*
 * Fills a layout from a form: title, buttons, picture and message lines, with the opener's
 * parameters put into the texts. SetForm must come first, since SetPopup and OnClickBackKey read
 * the form through a pointer that starts null. SetPopup may run again with a receiver or new
 * parameters and then redraws the whole form.
 */
#include "framework/popup/forms/BasePopup.h"

#include "framework/log/Debug.h"
#include "host/Text.h"

REGISTER_COMPONENT(BasicPopup);
REGISTER_COMPONENT(BasicProjectSkinPopup);
REGISTER_COMPONENT(BasicSmallPopup);

void BasePopup::SetForm(BasePopupForm* form) {
    m_basePopupForm = form;
    SetPopup({});
}

void BasePopup::SetPopup(OnPopupButtonClick receiver, const Params& params) {
    // Stored before any text is set, because formatString reads them from here.
    m_parameters = params;
    SetMessageText(m_labelTitle, m_basePopupForm->Title());
    ShowButtons();
    ShowPicture();
    ShowMessage();
    Popup::SetPopup(std::move(receiver), params);
}

void BasePopup::OnClickBackKey() {
    if (!AnswerBackKey(m_btmBtnList))
        Debug::LogVerb("{} BasePopup has no backkey behavior button", m_basePopupForm->objectName().toStdString());
}

void BasePopup::ShowMessage() {
    const BasePopupForm::Lines lines = m_basePopupForm->MessageLines();
    bool hasAny = false;
    for (qsizetype i = 0; i < m_msgLabelList.size(); ++i) {
        // A layout may have fewer labels than the form's three lines, and the spare lines are not
        // shown; a fourth label would make at() throw.
        const bool hasText = SetMessageText(m_msgLabelList[i], lines.at(i));
        m_msgLabelList[i]->setVisible(hasText);
        hasAny |= hasText;
    }
    m_msgRoot->setVisible(hasAny);
}

void BasePopup::ShowButtons() {
    const BasePopupForm::Buttons buttons = m_basePopupForm->GetButtons();
    for (qsizetype i = 0; i < m_btmBtnList.size(); ++i) {
        m_btmBtnList[i]->SetButtonType(buttons.at(i).type);
        m_btmBtnList[i]->SetText(formatString(buttons.at(i).label));
        m_btmBtnList[i]->SetButtonEnabled(buttons.at(i).enable);
    }
}

bool BasePopup::SetMessageText(Host::Label label, const QString& text) const {
    label.SetText(formatString(text));
    // Judged before the parameters go in, so a line of just {0} counts as text even if its
    // parameter is empty.
    return !text.isEmpty();
}

std::string BasePopup::formatString(QString text) const {
    // With parameters 3 and 10, "{0} of {1}" becomes "3 of 10"; a {2} would stay as it is.
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        text.replace(QString("{%1}").arg(i), Host::ToQString(m_parameters[i]));
    return text.toStdString();
}

void BasicPopup::ShowPicture() {
    const QString& sprite = FormAs<BasicPopupForm>().m_sprite;
    m_image->SetSource(sprite);
    m_image->setVisible(!sprite.isEmpty());
}

void BasicProjectSkinPopup::ShowPicture() {
    m_image->ChangeSpriteName(FormAs<BasicProjectSkinForm>().m_spriteName.toStdString());
}
