// The base of every modal dialog: it opens and closes with a little bounce, and reports its buttons to receivers.
#pragma once

#include "framework/popup/PopupBG.h"
#include "framework/popup/PopupButton.h"
#include "host/scene/Transform.h"

class PopupManager;

class Popup : public Host::Component, public IPopupBG {
    Q_OBJECT
    // A blocking dialog has the dim below it, in this colour.
    SETTING(bool, isBlock, true)
    SETTING(QColor, bgColor, DEFAULT_BG_COLOR)

public:
    // Answering true closes the dialog.
    using OnPopupButtonClick = std::function<bool(POPUP_BUTTON_TYPE, Popup*)>;
    using Params = std::vector<std::string>;

    static constexpr QColor DEFAULT_BG_COLOR{0, 0, 0, 204};

    // As the receiver of SetPopup, leaves the receivers as they are.
    static bool DontUpdate(POPUP_BUTTON_TYPE, Popup*) { return true; }

    QColor bgColor() const override { return m_bgColor; }
    virtual bool IsBlock() const { return m_isBlock; }
    virtual void SetIsBlock(bool isBlock) { m_isBlock = isBlock; }
    void SetManager(PopupManager* manager);
    // Stays above the dialogs that open after it, as a notice that must be read first.
    bool StaysOnTop() const { return m_staysOnTop; }
    void SetStaysOnTop(bool staysOnTop) { m_staysOnTop = staysOnTop; }

    // Replaces the receivers by this one, or by none. Dialogs that have texts to show take them from the parameters.
    virtual void SetPopup(OnPopupButtonClick receiver, const Params& params = {});
    bool IsOnClickNull() const { return OnClick.empty(); }

    // Asks every receiver and gives the last one's answer; true without any.
    bool SendButtonClick(POPUP_BUTTON_TYPE type, Popup* popup);
    // A tap on one of the dialog's controls, which counts as NONE unless it is a PopupButton.
    Q_INVOKABLE void OBB_OnClickButton(QQuickItem* control);
    virtual void OnClickBackKey();

    Q_INVOKABLE void ClosePopup();
    // From the request to close on, the dialog's controls and the back key do nothing.
    bool IsClosing() const { return m_isClosing; }

    std::vector<OnPopupButtonClick> OnClick;

protected:
    // The look that the dialog has until it starts.
    virtual void Initialize();
    // Plays the open animation.
    void OnStart() override;
    // Plays the close animation. An override must end in PopupAnimationComplete.
    virtual void PopupCloseFromManager();
    virtual void PopupAnimation(Host::Vector3 scale) { Host::SetLocalScale(this, scale); }
    virtual void PopupAnimationStartComplete() {}
    void PopupAnimationComplete();

    void PlaceAtCentre(float scale);

    // Presses the CANCEL button, else the OK button, unless it is disabled; a dialog without a receiver closes in any
    // case. False when there is neither.
    bool AnswerBackKey(const QList<PopupButton*>& buttons);

private:
    friend PopupManager;

    void BeginClosing();

    QPointer<PopupManager> m_popupManager;
    bool m_isClosing = false;
    bool m_staysOnTop = false;
};
