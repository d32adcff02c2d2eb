// Tells the player that the service is closed, and when. Its texts come from the cloud, so they are never markup.
#pragma once

#include "framework/popup/SimpleBasePopup.h"

class MaintenancePopup : public SimpleBasePopup {
    Q_OBJECT
    SHOWN(QStringList, texts)

public:
    // The message, the date, the start and the end.
    void SetPopup(OnPopupButtonClick receiver, const Params& texts = {}) override;
};
