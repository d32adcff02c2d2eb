// An edition's set of explanation pages.
#pragma once

#include "host/scene/Component.h"

class TutorialPage : public Host::Component {
    Q_OBJECT
    BINDING_LIST(QQuickItem, pageList)

public:
    const QList<QQuickItem*>& GetPageList() const { return m_pageList; }
    void SetAction(std::function<void()> action) { m_startAction = std::move(action); }

    // For a start control on one of the pages.
    Q_INVOKABLE void OnGameStart();

private:
    std::function<void()> m_startAction;
};
