/*
 * Fills a panel from one log entry and shows or hides it together with its dimmed item; it starts
 * hidden.
 */
#include "devtools/console/log/StacktraceView.h"

#include "devtools/console/Console.h"
#include "devtools/controls/VirtualList.h"
#include "host/Text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Vosk::VoskDebug {

REGISTER_COMPONENT(StacktraceView);

void StacktraceView::Open(const LogData& entry) {
    m_icon = Console::Theme().GetActiveLogIcon(entry.LogType);
    // The condition label gets a shortened text on a single line. The whole message goes into the
    // stack trace label, which is also where Copy takes its text from.
    m_condition.SetText(VirtualList::Excerpt(entry.Line()));
    m_stackTrace.SetText(entry.Line() + '\n' + entry.StackTrace);
    SetShown(true);
}

void StacktraceView::Copy() const {
    QGuiApplication::clipboard()->setText(Host::ToQString(m_stackTrace.Text()));
    Console::PlayButtonSound();
}

void StacktraceView::Close() {
    SetShown(false);
    Console::PlayButtonSound();
}

void StacktraceView::OnCreate() {
    SetShown(false);
    m_copyButton->OnClick(this, [this] { Copy(); });
    m_closeButton->OnClick(this, [this] { Close(); });
}

void StacktraceView::SetShown(bool shown) {
    setVisible(shown);
    m_dimmed->setVisible(shown);
}

} // namespace Vosk::VoskDebug
