// The console's list of messages, and one of its rows.
#pragma once

#include "devtools/console/log/StacktraceView.h"
#include "devtools/controls/VirtualList.h"

namespace Vosk::VoskDebug {

class ConsoleListView : public VirtualList {
    Q_OBJECT

public:
    // For a rebuilt list: jumps to the bottom if its length has changed.
    void Reset(std::size_t rowCount);
    // For a list that has grown: stays where the reader is.
    void Refresh(std::size_t rowCount) { SetRowCount(rowCount); }
};

class ConsoleListItemView : public Host::Button {
    Q_OBJECT
    LABEL(textCondition)
    SHOWN(QString, icon)
    SHOWN(QColor, background)

public:
    void SetLogData(LogData::Pointer entry);
    void SetIndex(std::size_t index);
    void SetBackgroundColor(const QColor& color) { m_background = color; }

    // Opened by a tap.
    StacktraceView* Stacktrace = nullptr;

private:
    void OnCreate() override;
    // The theme's icon of that kind of message.
    void SetIcon(Host::LogType logType);

    LogData::Pointer m_logData;
};

} // namespace Vosk::VoskDebug
