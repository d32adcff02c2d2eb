/*
 * Calls a handler on each edit with the text that the field holds at that moment.
 */
#include "devtools/controls/InputField.h"

#include "host/PlatformLog.h"

REGISTER_COMPONENT(InputField);

void InputField::OnValueChanged(const QObject* owner, std::function<void(const std::string&)> handler) {
    connect(this, &InputField::edited, owner,
            [this, handler = std::move(handler)] { Host::Guarded([&] { handler(m_input.Text()); }); });
}
