// A strip of equally wide pages that is dragged sideways, and comes to rest with one page in the middle and a
// neighbour on either side.
#pragma once

#include "host/scene/Component.h"

class HorizontalScrollSnap : public Host::Component {
    Q_OBJECT
    // Lines the pages up.
    BINDING(QQuickItem*, content)

public:
    SHOWN(int, pageCount)
    SHOWN(int, currentPage)

    void AddChild(QQuickItem* page);
    void SetStartingPage(int page) { m_currentPage = Nearest(page); }
    // Glides there.
    Q_INVOKABLE void ChangePage(int page);

Q_SIGNALS:
    void glideRequested(int page);

private:
    int Nearest(int page) const { return std::max(1, std::min(page, *m_pageCount - 2)); }
};
