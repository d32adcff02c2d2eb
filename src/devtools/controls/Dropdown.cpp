/*
 * Keeps the list of options and the chosen index, replacing the list as a whole when it changes.
 */
#include "devtools/controls/Dropdown.h"

#include "host/Text.h"

REGISTER_COMPONENT(Dropdown);

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    QStringList all = m_options;
    std::ranges::transform(options, std::back_inserter(all), Host::ToQString);
    m_options = all;
}

void Dropdown::ClearOptions() {
    m_options = QStringList();
    // An index left from the old options could lie beyond the new ones.
    m_selectedIndex = 0;
}

std::string Dropdown::SelectedText() const {
    return (*m_options).value(m_selectedIndex).toStdString();
}
