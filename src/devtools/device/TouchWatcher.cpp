/*
 * Listens to the window's events through an event filter and turns presses, touches and keys into
 * signals, without taking any event from the window. A click or the start of a touch goes to
 * OnFirstTouch, which counts taps that follow each other closely; the touch events also keep the
 * number of fingers down. Apart from this, IsOnDeveloperTool searches the window's item tree at a
 * position.
 */
#include "devtools/device/TouchWatcher.h"

#include "host/App.h"
#include "host/Clock.h"
#include "host/scene/Window.h"

#include <QLineF>
#include <QQuickItem>
#include <QTouchEvent>

#include <algorithm>

namespace {

constexpr double kRepeatSeconds = 0.4;
constexpr double kRepeatPixels = 60;

// Qt makes up a click for each touch that nobody takes.
bool IsRealClick(const QMouseEvent& event) {
    // Counting a made-up click as well would make two taps of one touch.
    return event.button() == Qt::LeftButton && event.deviceType() != QInputDevice::DeviceType::TouchScreen;
}

// The developer tools' grounds and buttons say so in their templates.
bool HasToolAt(const QQuickItem& item, QPointF position) {
    // A hidden item rules out all its descendants too.
    if (!item.isVisible())
        return false;
    if (item.property("isDeveloperTool").toBool() && item.contains(item.mapFromScene(position)))
        return true;
    const QList<QQuickItem*> children = item.childItems();
    // Asked even when the position is outside the parent, because a child item may reach beyond
    // its parent's bounds.
    return std::ranges::any_of(children, [&](const QQuickItem* child) { return HasToolAt(*child, position); });
}

} // namespace

bool TouchWatcher::IsOnDeveloperTool(QPointF position) {
    return HasToolAt(*Host::App::Instance().GetWindow().contentItem(), position);
}

TouchWatcher::TouchWatcher() {
    Host::App::Instance().GetWindow().installEventFilter(this);
}

bool TouchWatcher::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (const auto& mouse = static_cast<QMouseEvent&>(*event); IsRealClick(mouse))
            OnFirstTouch(mouse.position());
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: OnTouch(static_cast<QTouchEvent&>(*event)); break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: SetTouchCount(0); break;
    case QEvent::KeyPress:
        if (const auto& key = static_cast<QKeyEvent&>(*event); !key.isAutoRepeat())
            Q_EMIT keyPressed(key.key());
        break;
    default: break;
    }
    // False lets the event go on to the window.
    return false;
}

void TouchWatcher::OnTouch(const QTouchEvent& event) {
    // A touchpad's clicks come in as mouse presses, so its touches are not counted here.
    if (event.deviceType() == QInputDevice::DeviceType::TouchPad)
        return;
    if (event.type() == QEvent::TouchBegin)
        OnFirstTouch(event.points().front().position());
    // A finger just lifted is still among the event's points: three points with one released count
    // as 2.
    const auto isDown = [](const QEventPoint& point) { return point.state() != QEventPoint::Released; };
    SetTouchCount(static_cast<int>(std::ranges::count_if(event.points(), isDown)));
}

void TouchWatcher::OnFirstTouch(QPointF position) {
    const double now = Host::Clock::Time();
    // Each tap is measured against the one before it, not the first of the series. On one spot,
    // taps at 0, 0.3 and 0.6 seconds count 1, 2 and 3; the next at 1.1 comes 0.5 later and counts
    // 1 again.
    const bool isQuick = now - std::exchange(m_lastTapTime, now) <= kRepeatSeconds;
    // A statement of its own, so that the position is stored even when the tap came too late;
    // inside the condition below, && could skip it.
    const bool isNear = QLineF(std::exchange(m_lastTapPosition, position), position).length() <= kRepeatPixels;
    m_tapCount = isQuick && isNear ? m_tapCount + 1 : 1;
    Q_EMIT tapped(position, m_tapCount);
}

void TouchWatcher::SetTouchCount(int count) {
    // Updates also arrive for mere movement, so the signal goes out just when the number differs.
    if (std::exchange(m_touchCount, count) != count)
        Q_EMIT touchCountChanged();
}
