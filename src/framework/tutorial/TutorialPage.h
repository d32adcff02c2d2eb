// An edition's set of explanation pages. The set names its edition, and its pages take that edition's name and
// colour from the edition's brand.
#pragma once

#include "host/scene/Component.h"

#include <QColor>

class TutorialPage : public Host::Component {
    Q_OBJECT
    BINDING_LIST(QQuickItem, pageList)
    BINDING(QString, edition)
    SHOWN(QString, brandName)
    SHOWN(QColor, accent)

public:
    const QList<QQuickItem*>& GetPageList() const { return m_pageList; }
    void SetAction(std::function<void()> action) { m_startAction = std::move(action); }

    // For a start control on one of the pages.
    Q_INVOKABLE void OnGameStart();

private:
    void OnCreate() override;

    std::function<void()> m_startAction;
};
