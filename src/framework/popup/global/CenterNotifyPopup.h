// A notice of one or two lines in the middle of the screen, which closes itself.
#pragma once

#include "framework/popup/Popup.h"

class CenterNotifyPopup : public Popup {
    Q_OBJECT
    LABEL(text_1)
    LABEL(text_2)

public:
    // The usual and the shortest time on screen, in seconds.
    static constexpr float SHOW_TIME = 2;

    void SetPopup(OnPopupButtonClick receiver, const Params& lines = {}) override;
    void SetAutoCloseTimer(float seconds);
    Q_INVOKABLE void OBB_OnClose();

private:
    void Initialize() override { PlaceAtCentre(0); }
    void OnStart() override;
    Host::Task<> CloseAfter(float seconds);
};
