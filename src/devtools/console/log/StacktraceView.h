// The panel that shows one message in full, and can copy it.
#pragma once

#include "devtools/console/log/LogList.h"
#include "host/ui/Button.h"

namespace Vosk::VoskDebug {

class StacktraceView : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, dimmed)
    BINDING(Host::Button*, copyButton)
    BINDING(Host::Button*, closeButton)
    LABEL(condition)
    LABEL(stackTrace)
    SHOWN(QString, icon)

public:
    void Open(const LogData& entry);
    void Copy() const;
    void Close();

private:
    void OnCreate() override;
    void SetShown(bool shown);
};

} // namespace Vosk::VoskDebug
