// A panel that sums up one player record, so that the player can tell two of them apart.
#pragma once

#include "host/scene/Component.h"

#include <QPointer>

class RemoteUserInfo;

class UserInfoUi : public Host::Component {
    Q_OBJECT
    LABEL(nickName)
    LABEL(winRateLabel)
    LABEL(moneyLabel)
    LABEL(pointLabel)

public:
    void Refresh(const RemoteUserInfo& userInfo);

    // The level medal belongs to the table, so the template loads it at run time and hands it over here.
    Q_INVOKABLE void LoadFinishLevel(QQuickItem* level);

private:
    void UpdateLevel() const;

    QPointer<QQuickItem> m_level;
    int m_levelValue = 1;
};
