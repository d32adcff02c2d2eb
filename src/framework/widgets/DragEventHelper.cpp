/*
 * Sends the item's own mouse events and those of its children through Follow, which measures the
 * sideways distance from the press and fires one action per drag.
 */
#include "framework/widgets/DragEventHelper.h"

#include "host/PlatformLog.h"

REGISTER_COMPONENT(DragEventHelper);

DragEventHelper::DragEventHelper() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

bool DragEventHelper::childMouseEventFilter(QQuickItem*, QEvent* event) {
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || !Follow(*mouse))
        return false;
    // A swipe is no tap on the child where it began.
    grabMouse();
    // True keeps the event from the child.
    return true;
}

bool DragEventHelper::Follow(const QMouseEvent& event) {
    // Scene positions are mapped to this item, so events from different children can be compared.
    const double x = mapFromScene(event.scenePosition()).x();
    if (event.type() == QEvent::MouseButtonPress)
        m_startPosition = x;
    else if (event.type() == QEvent::MouseButtonRelease)
        m_startPosition.reset();
    // With a limit of 50, a press at 100 fires at 151 but not at 150.
    if (!m_startPosition || std::abs(x - *m_startPosition) <= m_dragPoint)
        return false;

    const auto action = x > *m_startPosition ? OnLeftDrag : OnRightDrag;
    // Reset before the action, so further moves are ignored until the next press.
    m_startPosition.reset();
    if (action)
        Host::Guarded(action);
    return true;
}
