/*
 * Folds requests from any thread into one posted event, whose delivery runs the callback.
 */
#include "devtools/controls/Wakeup.h"

#include "host/PlatformLog.h"

#include <QCoreApplication>

void Wakeup::Request() {
    const std::scoped_lock lock(m_mutex);
    if (!std::exchange(m_requested, true))
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void Wakeup::customEvent(QEvent*) {
    {
        const std::scoped_lock lock(m_mutex);
        // Lowered before the callback runs, so a request made meanwhile posts a new event and is
        // not lost.
        m_requested = false;
    }
    // Called outside the lock, so the callback may itself call Request.
    Host::Guarded(m_callback);
}
