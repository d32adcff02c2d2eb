// Game code's handle on a text item of a template: any item with a `text` property.
#pragma once

#include <QColor>
#include <QQuickItem>

#include <string>
#include <string_view>

namespace Host {

class Label {
public:
    Label(QQuickItem* item = nullptr) : m_item(item) {}

    // Shown as it stands, unless the item is a `Label { tags: true }`.
    void SetText(std::string_view text) const;
    std::string Text() const;

    void SetColor(const QColor& color) const;
    QColor Color() const;

    operator QQuickItem*() const { return m_item; }
    QQuickItem* operator->() const { return m_item; }

private:
    QQuickItem* m_item;
};

} // namespace Host
