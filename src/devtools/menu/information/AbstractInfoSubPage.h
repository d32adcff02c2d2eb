// The base of the information page's two lists of titles and values. A list makes its rows when it is first shown.
#pragma once

#include "host/scene/Component.h"

#include <QQmlComponent>

namespace MIREL::DebugMenu {

class InfoElement : public Host::Component {
    Q_OBJECT

public:
    LABEL(title)
    LABEL(value)
};

class AbstractInfoSubPage : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, container)
    BINDING(QQmlComponent*, elementTemplate)
    SETTING(QQmlComponent*, seperator, nullptr)

public:
    // Gathers the data.
    virtual void Initialize() = 0;

protected:
    virtual void AddElements() = 0;
    // An empty value leaves the template's own text.
    void AddElement(std::string_view title, std::string_view value);

private:
    void OnEnable() override;

    bool m_hasRows = false;
};

} // namespace MIREL::DebugMenu
