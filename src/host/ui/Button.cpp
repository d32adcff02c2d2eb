/*
 * Left-button presses, moves and releases become a click when the release lands inside a button
 * that is still pressed; dragging out lifts the press and dragging back in restores it. Taps and
 * calls from code both end in `click`, which tests afresh whether the button is shown and
 * interactable.
 */
#include "host/ui/Button.h"

#include "host/PlatformLog.h"

#include <QCursor>

namespace Host {

REGISTER_COMPONENT(Button);

Button::Button(QQuickItem* parent) : Component(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(m_interactable, interactable) != interactable)
        Q_EMIT interactableChanged();
}

void Button::OnClick(const QObject* owner, std::function<void()> handler) {
    connect(this, &Button::clicked, owner, [handler = std::move(handler)] { Guarded(handler); });
}

void Button::click() {
    if (!IsInteractable() || !isVisible())
        return;
    Guarded([this] {
        Q_EMIT aboutToClick();
        Q_EMIT clicked();
    });
}

void Button::mousePressEvent(QMouseEvent*) {
    m_pressed = m_interactable;
}

void Button::mouseMoveEvent(QMouseEvent* event) {
    m_pressed = m_interactable && contains(event->position());
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    const bool tapped = *m_pressed && contains(event->position());
    // Cleared before the click, so handlers find the button unpressed.
    m_pressed = false;
    if (tapped)
        click();
}

void Button::mouseUngrabEvent() {
    m_pressed = false;
}

} // namespace Host
