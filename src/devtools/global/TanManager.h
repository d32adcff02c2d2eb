// The panel for a developer's own list of deals, and its rows. Nothing fills that list, so the panel stays hidden.
#pragma once

#include "host/scene/Component.h"

class TanManager : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, listRoot)
    BINDING(QQmlComponent*, tanButton)

public:
    std::vector<QPointer<QQuickItem>> TanItemList;

    void Show() {}
    // Also destroys the rows.
    Q_INVOKABLE void Hide();
};

class TanListItem : public Host::Component {
    Q_OBJECT
    LABEL(tanName)

public:
    QPointer<TanManager> Manager;
    int Index = -1;

    void SetTanName(std::string_view name) const { m_tanName.SetText(name); }
};
