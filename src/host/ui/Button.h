// An area that can be tapped. It has no look and makes no sound of its own; a disabled one still swallows the tap.
#pragma once

#include "host/scene/Component.h"

#include <functional>

namespace Host {

class Button : public Component {
    Q_OBJECT
    // Marks what the test driver lists as a control; any item that takes taps itself may have this property.
    Q_PROPERTY(bool isControl MEMBER m_interactable NOTIFY interactableChanged)
    SHOWN(bool, pressed)

public:
    SETTING(bool, interactable, true)

    explicit Button(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return m_interactable && isEnabled(); }
    void SetInteractable(bool interactable);

    // Adds a handler for as long as its owner lives.
    void OnClick(const QObject* owner, std::function<void()> handler);

    // As a tap would: nothing happens unless the button is shown and interactable.
    Q_INVOKABLE void click();

Q_SIGNALS:
    // Comes just before `clicked`, for the click sound.
    void aboutToClick();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
};

} // namespace Host
