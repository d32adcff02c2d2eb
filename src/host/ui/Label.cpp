/*
 * Text and colour are reached as properties by name, so the item needs no C++ type of its own.
 * `TextProperty` picks the property for both directions, so `Text` reads what `SetText` wrote.
 */
#include "host/ui/Label.h"

#include "host/Text.h"

namespace Host {
namespace {

const char* TextProperty(const QQuickItem* item) {
    return item->property("tags").toBool() ? "taggedText" : "text";
}

} // namespace

void Label::SetText(std::string_view text) const {
    m_item->setProperty(TextProperty(m_item), ToQString(text));
}

std::string Label::Text() const {
    return m_item->property(TextProperty(m_item)).toString().toStdString();
}

void Label::SetColor(const QColor& color) const {
    m_item->setProperty("color", color);
}

QColor Label::Color() const {
    return m_item->property("color").value<QColor>();
}

} // namespace Host
