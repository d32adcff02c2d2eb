// One row of the debug menu's log page.
#pragma once

#include "host/ui/Button.h"

namespace MIREL::DebugMenu {

class LogEntryElement : public Host::Button {
    Q_OBJECT

public:
    SHOWN(QString, icon)
    SHOWN(QColor, background)
    LABEL(text)

    // What a press does for the message that the row shows at present.
    std::function<void()> Open;

private:
    void OnCreate() override {
        OnClick(this, [this] { Open(); });
    }
};

} // namespace MIREL::DebugMenu
