// A choice of one text among several. DevDropdown is its look.
#pragma once

#include "host/scene/Component.h"

#include <QStringList>

#include <string>
#include <vector>

class Dropdown : public Host::Component {
    Q_OBJECT

public:
    SHOWN(QStringList, options)
    SHOWN(int, selectedIndex)

    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();

    // Empty while there is no option.
    std::string SelectedText() const;
};
