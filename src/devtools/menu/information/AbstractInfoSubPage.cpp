/*
 * Adds rows to the container, and has the subclass supply them when the page is enabled without
 * any.
 */
#include "devtools/menu/information/AbstractInfoSubPage.h"

#include "host/scene/Templates.h"

namespace MIREL::DebugMenu {

REGISTER_COMPONENT(InfoElement);

void AbstractInfoSubPage::AddElement(std::string_view title, std::string_view value) {
    // The exchange yields the old flag, so the first row gets no separator: three rows have two
    // between them.
    if (std::exchange(m_hasRows, true) && m_seperator)
        Host::Instantiate(*m_seperator, m_container);
    const auto* row = qobject_cast<InfoElement*>(Host::Instantiate(*m_elementTemplate, m_container));
    row->m_title.SetText(title);
    if (!value.empty())
        row->m_value.SetText(value);
}

void AbstractInfoSubPage::OnEnable() {
    if (!m_hasRows)
        AddElements();
}

} // namespace MIREL::DebugMenu
