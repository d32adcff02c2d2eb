/*
 * Opens the window's bands from creation to destruction and shows the component's children there
 * through a holder item under the window's backdrop root.
 */
#include "host/scene/Backdrop.h"

#include "host/App.h"
#include "host/scene/Templates.h"
#include "host/scene/Window.h"

namespace Host {

REGISTER_COMPONENT(Backdrop);

void Backdrop::OnCreate() {
    // The children stay this item's, and go with its scene.
    App::Instance().GetWindow().OpenBands(true);
    m_holder = new QQuickItem(this);
    m_holder->setParentItem(App::Instance().GetWindow().BackdropRoot());
    Stretch(m_holder);
    for (QQuickItem* child : childItems())
        if (child != m_holder)
            child->setParentItem(m_holder);
}

void Backdrop::OnDestroy() {
    App::Instance().GetWindow().OpenBands(false);
    // RetireTree walks visual children and the holder hangs elsewhere, so it is ended by hand.
    Destroy(m_holder);
}

} // namespace Host
