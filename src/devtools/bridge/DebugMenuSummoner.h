// The game's ways to the debug menu: a triple tap in the top-left corner, and a "." button while debugging is on.
#pragma once

#include "devtools/device/TouchWatcher.h"
#include "devtools/menu/IDebugMenuSummoner.h"
#include "host/ui/Button.h"

class DebugMenuSummoner : public MIREL::DebugMenu::IDebugMenuSummoner {
    Q_OBJECT
    BINDING(Host::Button*, button)

public:
    // Takes pixels from the top-left of the screen.
    static bool IsInCorner(QPointF position);
    static void SetButtonShown(bool shown);
    // A tool's panel over the top-left corner, under which the button would cover the panel's first line.
    static void HideBeneathPanel(QQuickItem* panel);

private:
    void OnCreate() override;
    // The overlay's panel, a property of it, covers the button while it is open.
    void HideBeneath(const QObject* overlay, const char* panelProperty);
    void ShowButton();
    void PlaceButton();

    TouchWatcher m_input;
    std::vector<QPointer<QQuickItem>> m_overlays;
    bool m_isButtonShown = false;
};
