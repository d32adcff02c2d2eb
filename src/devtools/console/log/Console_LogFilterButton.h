// Switches one category of the console's log on and off, and shows how many messages it has.
#pragma once

#include "devtools/console/log/LogList.h"
#include "host/ui/Button.h"

namespace Vosk::VoskDebug {

class Console_LogFilterButton : public Host::Button {
    Q_OBJECT
    LABEL(textCount)
    SHOWN(QString, icon)
    SHOWN(QColor, background)

public:
    void SetCount(int count);
    void SetActive(bool active);

    Host::LogType LogType = Host::LogType::Log;
};

} // namespace Vosk::VoskDebug
