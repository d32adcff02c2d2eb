#include "framework/widgets/Toggle.h"

#include "host/PlatformLog.h"

REGISTER_COMPONENT(Toggle);

Toggle::Toggle() {
    OnClick(this, [this] { SetIsOn(!IsOn()); });
}

void Toggle::SetIsOn(bool isOn) {
    if (IsOn() == isOn)
        return;
    m_isOn = isOn;
    Q_EMIT valueChanged(isOn);
}

void Toggle::OnValueChanged(const QObject* owner, std::function<void(bool)> handler) {
    connect(this, &Toggle::valueChanged, owner,
            [handler = std::move(handler)](bool isOn) { Host::Guarded([&] { handler(isOn); }); });
}
