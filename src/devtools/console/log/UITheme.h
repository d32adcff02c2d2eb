// The icons and colours of the console's log page, as its data asset gives them.
#pragma once

#include "devtools/console/log/LogList.h"

#include <QColor>

namespace Vosk::VoskDebug {

struct UITheme {
    UITheme();

    // The `source` of a picture.
    const QString& GetActiveLogIcon(Host::LogType type) const { return ActiveIcons[CategoryOf(type)]; }
    const QString& GetInactiveLogIcon(Host::LogType type) const { return InactiveIcons[CategoryOf(type)]; }

    PerCategory<QString> ActiveIcons;
    PerCategory<QString> InactiveIcons;
    QColor ColorListItemBG1;
    QColor ColorListItemBG2;
    QColor ColorListItemConditionText;
    QColor ColorLogFilterBtnActiveText;
    QColor ColorLogFilterBtnInactiveText;
    QColor ColorLogFilterBtnActiveBG;
    QColor ColorLogFilterBtnInactiveBG;
};

} // namespace Vosk::VoskDebug
