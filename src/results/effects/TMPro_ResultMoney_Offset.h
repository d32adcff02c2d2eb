// An amount set character by character, with its unit words lifted a little above the digits.
#pragma once

#include "host/scene/Component.h"

#include <QQmlComponent>

class TMPro_ResultMoney_Offset : public Host::Component {
    Q_OBJECT
    // Makes one character: an item with a `text`, its `share` of the full size, and its `lift` above the line.
    BINDING(QQmlComponent*, character)
    // Sets the characters side by side.
    BINDING(QQuickItem*, line)
    SETTING(double, offset, 3)

public:
    // Takes size tags in percent, which do not nest.
    void SetText(std::string_view tagged);
    // Without the tags.
    std::string Text() const;

protected:
    std::vector<Host::Label> m_characters;

private:
    void Append(QChar symbol, double share);
};
