// Tells the player of the device's troubles, each in a message box in whatever scene is current. One that goes with
// its scene before the player has pressed its button comes back in the next.
#pragma once

#include "framework/popup/Popup.h"

#include <QPointer>

class TroubleNotices : public QObject {
    Q_OBJECT

public:
    TroubleNotices();

    // Shows the oldest unseen trouble in the next frame, unless one is on the screen already.
    static void ShowSoon();

private:
    void Show();

    QPointer<Popup> m_shown;
};
