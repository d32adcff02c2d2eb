// One row of the console's command page.
#pragma once

#include "host/ui/Button.h"

namespace Vosk::VoskDebug {

class NameItemView : public Host::Button {
    Q_OBJECT
    LABEL(textName)

public:
    std::string Name() const { return m_textName.Text(); }
    void SetName(std::string_view name) { m_textName.SetText(name); }

    // Run by a tap, if there is one.
    std::function<void()> Action;

private:
    void OnCreate() override;
};

} // namespace Vosk::VoskDebug
