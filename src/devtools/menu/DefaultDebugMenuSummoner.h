// Asks for the debug menu on F7, and for as long as six fingers are on the screen.
#pragma once

#include "devtools/device/TouchWatcher.h"
#include "devtools/menu/IDebugMenuSummoner.h"

namespace MIREL::DebugMenu {

class DefaultDebugMenuSummoner : public IDebugMenuSummoner {
    Q_OBJECT

public:
    static constexpr int TOUCH_AMOUNT = 6;
    static constexpr Qt::Key ACTIVATE_KEY = Qt::Key_F7;

private:
    void OnCreate() override;
    void OnUpdate(float seconds) override;

    TouchWatcher m_input;
};

} // namespace MIREL::DebugMenu
