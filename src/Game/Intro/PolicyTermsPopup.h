// Asks for the two required consents and the optional one to advertising. Every tick goes to the device's flags at
// once.
#pragma once

#include "framework/popup/SimpleBasePopup.h"
#include "framework/widgets/Toggle.h"

class PolicyTermsPopup : public SimpleBasePopup {
    Q_OBJECT
    BINDING(Toggle*, gameServiceToggle)
    BINDING(Toggle*, personalInfoToggle)
    BINDING(Toggle*, adsInfoToggle)
    BINDING(QQuickItem*, adsInfoObj)
    BINDING(Toggle*, allToggle)
    BINDING(QQuickItem*, startButtonOn)
    BINDING(QQuickItem*, startButtonOff)
    BINDING(Host::Button*, gameServiceLink)
    BINDING(Host::Button*, personalInfoLink)

public:
    // Three truth values: the terms of service, personal information and advertising.
    void SetPopup(OnPopupButtonClick receiver, const Params& texts = {}) override;
    void OnClickBackKey() override {}

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnClickToggle();
    void OnClickAllAgreeToggle();
    static void OnClickGameService();
    static void OnClickPersonalInfo();
    void CheckToggleData();
};
