// The list of the achievements of one kind.
#pragma once

#include "devtools/achievements/DebugGPGSItem.h"

#include <QQmlComponent>

class DebugGPGSContent : public Host::Component {
    Q_OBJECT
    BINDING(QQmlComponent*, item)
    // The name of one of the AchievementTypes.
    BINDING(QString, type)
    BINDING(QQuickItem*, contents)

public:
    // Makes the rows the first time, and brings them up to date.
    void UpdateItem();
    AchievementTypes GetAchiementType() const;

private:
    std::vector<DebugGPGSItem*> m_itemList;
};
