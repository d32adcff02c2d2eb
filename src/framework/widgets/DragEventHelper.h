// Detects a sideways swipe over itself and its children, once for each drag.
#pragma once

#include "host/scene/Component.h"

class DragEventHelper : public Host::Component {
    Q_OBJECT
    // How far a drag must go.
    SETTING(float, dragPoint, 50)

public:
    DragEventHelper();

    // Named for the side that comes into view: a finger that moves right is a left drag.
    std::function<void()> OnLeftDrag;
    std::function<void()> OnRightDrag;

private:
    void mousePressEvent(QMouseEvent* event) override { Follow(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Follow(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Follow(*event); }
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

    // True when the event completes a swipe.
    bool Follow(const QMouseEvent& event);

    // Where the drag began; nothing once it has fired or ended.
    std::optional<double> m_startPosition;
};
