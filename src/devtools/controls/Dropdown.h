// A choice of one text among several. DevDropdown is its look.
#pragma once

#include "engine/Enum.h"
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

    // Adds the names of an enumeration's members.
    template <Gostop::DescribedEnum E>
    void AddOptionsOf() {
        std::vector<std::string> names;
        names.reserve(Gostop::kEnumMembers<E>.size());
        for (const auto& member : Gostop::kEnumMembers<E>)
            names.emplace_back(member.name);
        AddOptions(names);
    }

    // Empty while there is no option.
    std::string SelectedText() const;
};
