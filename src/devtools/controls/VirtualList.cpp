#include "devtools/controls/VirtualList.h"

#include "host/Text.h"
#include "host/scene/Templates.h"

#include <QQmlProperty>

#include <cmath>

namespace {

constexpr std::size_t kExcerptBytes = 300;

} // namespace

REGISTER_COMPONENT(VirtualList);

std::string VirtualList::Excerpt(std::string_view text) {
    return Host::ToQString(text.substr(0, kExcerptBytes)).replace('\n', ' ').toStdString();
}

void VirtualList::SetRowCount(std::size_t rowCount) {
    m_rowCount = rowCount;
    for (Row& row : m_rows)
        row.index.reset();
    m_viewport->setProperty("contentHeight", static_cast<double>(rowCount) * m_rowHeight);
    if (Offset() > Range())
        ScrollToBottom();
    PlaceRows();
}

void VirtualList::ScrollToBottom() {
    QMetaObject::invokeMethod(m_viewport, "cancelFlick");
    m_viewport->setProperty("contentY", Range());
}

void VirtualList::OnCreate() {
    for (const char* property : {"contentY", "width", "height"})
        QQmlProperty(m_viewport, property).connectNotifySignal(this, SLOT(PlaceRows()));
}

// Rows lie in the viewport, not in its content: millions of units down, the renderer's numbers are too coarse.
// A row keeps its view for as long as it is in sight, so scrolling fills only those that come in.
void VirtualList::PlaceRows() {
    const auto inView = static_cast<std::size_t>(std::ceil(std::max(0.0, m_viewport->height()) / m_rowHeight)) + 1;
    while (m_rows.size() < std::min(inView, m_rowCount))
        m_rows.push_back({Host::Instantiate(*m_rowTemplate, m_viewport), std::nullopt});

    const auto first = static_cast<std::size_t>(Offset() / m_rowHeight);
    for (std::size_t index = first; index < first + m_rows.size(); ++index) {
        Row& row = m_rows[index % m_rows.size()];
        row.item->setVisible(index < m_rowCount);
        row.item->setY(static_cast<double>(index) * m_rowHeight - Offset());
        row.item->setSize({m_viewport->width(), m_rowHeight});
        if (index < m_rowCount && std::exchange(row.index, index) != index)
            FillRow(row.item, index);
    }
}

double VirtualList::Range() const {
    return std::max(0.0, static_cast<double>(m_rowCount) * m_rowHeight - m_viewport->height());
}

double VirtualList::Offset() const {
    return std::max(0.0, m_viewport->property("contentY").toDouble());
}
