// The loading indicator: it comes and goes without animation, and the player cannot dismiss it.
#pragma once

#include "framework/popup/Popup.h"

class NetworkLoadingPopup : public Popup {
    Q_OBJECT

public:
    void OnClickBackKey() override {}

private:
    void Initialize() override { PlaceAtCentre(1); }
    void OnStart() override { PopupAnimationStartComplete(); }
    void PopupCloseFromManager() override { PopupAnimationComplete(); }
};
