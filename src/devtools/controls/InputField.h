// A line to type in that reports each change made by hand. DevNumberField is its look.
#pragma once

#include "host/scene/Component.h"

class InputField : public Host::Component {
    Q_OBJECT
    LABEL(input)

public:
    void SetText(std::string_view text) const { m_input.SetText(text); }

    // Adds a handler for as long as its owner lives. What it throws is logged.
    void OnValueChanged(const QObject* owner, std::function<void(const std::string&)> handler);

Q_SIGNALS:
    void edited();
};
