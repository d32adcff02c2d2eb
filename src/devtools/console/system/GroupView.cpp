/*
 * Makes lines and items from their templates as pairs arrive: a group fills its current line and
 * starts another once that holds two items.
 */
#include "devtools/console/system/GroupView.h"

#include "host/scene/Templates.h"

namespace Vosk::VoskDebug {

namespace {

// The two squares of the checkerboard.
constexpr QColor kDarkSquare(45, 45, 45);
constexpr QColor kLightSquare(50, 50, 50);

} // namespace

REGISTER_COMPONENT(KeyValueItemView);
REGISTER_COMPONENT(LineView);
REGISTER_COMPONENT(GroupView);

bool LineView::Append(std::string_view key, std::string_view value) {
    if (IsFull())
        return false;
    auto* item = qobject_cast<KeyValueItemView*>(Host::Instantiate(*m_itemViewTemplate, m_content));
    item->m_textKey.SetText(key);
    item->m_textValue.SetText(value);
    item->m_colorBG = m_itemCount++ % 2 == Index % 2 ? kDarkSquare : kLightSquare;
    return true;
}

void GroupView::Append(std::string_view key, std::string_view value) {
    if (!m_currentLineView || m_currentLineView->IsFull()) {
        m_currentLineView = qobject_cast<LineView*>(Host::Instantiate(*m_lineViewTemplate, m_content));
        // Set before the line gets an item, since the item's colour depends on it, and before the
        // push, so that the first line is 0.
        m_currentLineView->Index = static_cast<int>(m_lineViewList.size());
        m_lineViewList.push_back(m_currentLineView);
    }
    m_currentLineView->Append(key, value);
}

} // namespace Vosk::VoskDebug
