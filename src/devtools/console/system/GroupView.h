// A titled group of the console's system page, its lines, and their items of a key and a value.
#pragma once

#include "host/scene/Component.h"

#include <QQmlComponent>

namespace Vosk::VoskDebug {

class KeyValueItemView : public Host::Component {
    Q_OBJECT

public:
    SHOWN(QColor, colorBG)
    LABEL(textKey)
    LABEL(textValue)
};

class LineView : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, content)
    BINDING(QQmlComponent*, itemViewTemplate)

public:
    static constexpr int MAX = 2;

    bool IsFull() const { return m_itemCount >= MAX; }
    // False when the line is full.
    bool Append(std::string_view key, std::string_view value);

    // The line's place in its group.
    int Index = 0;

private:
    int m_itemCount = 0;
};

class GroupView : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, content)
    BINDING(QQmlComponent*, lineViewTemplate)
    LABEL(textName)

public:
    void SetName(std::string_view name) { m_textName.SetText(name); }
    void Append(std::string_view key, std::string_view value);

private:
    std::vector<LineView*> m_lineViewList; // In order; the last is the current line.
    LineView* m_currentLineView = nullptr;
};

} // namespace Vosk::VoskDebug
