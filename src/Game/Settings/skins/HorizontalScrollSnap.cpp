/*
 * Counts and picks pages; Nearest keeps a neighbour on each side, so of five pages, 4 becomes 3.
 */
#include "Game/Settings/skins/HorizontalScrollSnap.h"

REGISTER_COMPONENT(HorizontalScrollSnap);

void HorizontalScrollSnap::AddChild(QQuickItem* page) {
    page->setParentItem(m_content);
    m_pageCount = *m_pageCount + 1;
}

void HorizontalScrollSnap::ChangePage(int page) {
    Q_EMIT glideRequested(Nearest(page));
    m_currentPage = Nearest(page);
}
