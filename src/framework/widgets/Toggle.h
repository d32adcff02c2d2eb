// A button that is on or off, and changes with each tap. It has no look of its own.
#pragma once

#include "host/ui/Button.h"

class Toggle : public Host::Button {
    Q_OBJECT
    SHOWN(bool, isOn)

public:
    Toggle();

    bool IsOn() const { return m_isOn; }
    // Tells the handlers if that changes it, as a tap would.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { m_isOn = isOn; }

    // Adds a handler for as long as its owner lives.
    void OnValueChanged(const QObject* owner, std::function<void(bool)> handler);

Q_SIGNALS:
    void valueChanged(bool isOn);
};
