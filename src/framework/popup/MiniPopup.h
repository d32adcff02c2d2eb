// A small panel that asks to be closed when the player presses anywhere but on it or on the control that opened it.
#pragma once

#include "host/scene/Component.h"

class MiniPopup : public Host::Component {
    Q_OBJECT
    SETTING(QQuickItem*, opener, nullptr)

public:
    void SetOpener(QQuickItem* opener) { m_opener = opener; }
    // Adds a listener.
    void SetClose(std::function<void()> callback);
    void CheckRaycast(QPointF windowPosition);

Q_SIGNALS:
    void close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
