// Gives one toggle of the menu its look for on and for off, and its click.
#pragma once

#include "framework/widgets/Toggle.h"
#include "host/ui/Animator.h"

class SettingToggleOnOffChanger : public Host::Component {
    Q_OBJECT
    BINDING(Toggle*, toggle)
    BINDING(QQuickItem*, onObj)
    BINDING(QQuickItem*, offObj)
    SETTING(Host::Animator*, animatorObj, nullptr)

public:
    static constexpr std::string_view ANIMATION_TRIGGER = "ON";

    Toggle& GetToggle() const { return *m_toggle; }

    // Sets the toggle and its look quietly: no handler runs, and nothing sounds or moves.
    void SetOnOffObj(bool isOn);
    // Answers a tap that has left the toggle in that state.
    void OnChangedToggle(bool isOn);
    // The look of that state, with its animation.
    void Process(bool isOn);
    void PlayAnimation(bool isOn);
};
