// A list of buttons stamped from one template, which has a `text`.
#pragma once

#include "host/ui/Button.h"

#include <QQmlComponent>

#include <string_view>

namespace MIREL::DebugMenu {

class ButtonList : public Host::Component {
    Q_OBJECT
    BINDING(QQmlComponent*, actionButtonTemplate)
    BINDING(QQuickItem*, container)

public:
    Host::Button* AddButton(std::string_view text, std::function<void()> onClick);
    void Clear();
};

} // namespace MIREL::DebugMenu
