/*
 * Turns touches and keys into requests for the menu. Six fingers switch updating on, and each
 * update sends a request; the key sends one directly.
 */
#include "devtools/menu/DefaultDebugMenuSummoner.h"

namespace MIREL::DebugMenu {

REGISTER_COMPONENT(DefaultDebugMenuSummoner);

void DefaultDebugMenuSummoner::OnCreate() {
    // The count must be exactly six: a seventh finger stops the requests just as a lifted one
    // does.
    connect(&m_input, &TouchWatcher::touchCountChanged, this,
            [this] { SetUpdating(m_input.TouchCount() == TOUCH_AMOUNT); });
    connect(&m_input, &TouchWatcher::keyPressed, this, [this](int key) {
        if (key == ACTIVATE_KEY)
            Q_EMIT OnSummonRequested();
    });
}

void DefaultDebugMenuSummoner::OnUpdate(float) {
    Q_EMIT OnSummonRequested();
}

} // namespace MIREL::DebugMenu
