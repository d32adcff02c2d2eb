// A panel that plays any of the table's effects for either player.
#pragma once

#include "devtools/controls/Dropdown.h"
#include "framework/widgets/Toggle.h"

class EffectDebugMenu : public Host::Component {
    Q_OBJECT
    BINDING(Dropdown*, effectTypeDropDown)
    BINDING(Toggle*, myToggle)
    // Stands for the card that an effect is about. Without it, those play in the centre.
    SETTING(QQuickItem*, cardTransform, nullptr)

public:
    void Show() { setVisible(true); }
    Q_INVOKABLE void Close() { setVisible(false); }
    Q_INVOKABLE void Run();

private:
    void OnCreate() override;
};
