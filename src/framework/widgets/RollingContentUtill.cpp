#include "framework/widgets/RollingContentUtill.h"

#include "framework/tween/QVATween.h"
#include "host/Clock.h"

namespace Vosk::Utill {

REGISTER_COMPONENT(RollingContentUtill);

Host::Task<> RollingContentUtill::Rolling() {
    co_await QVATween::moveLocalY(m_content, Host::LocalPosition(m_content).y() + m_itemWidth, m_moveTime).Finished();
    Reposition();
}

void RollingContentUtill::Reposition() {
    m_content->setPosition({});
    if (QQuickItem* first = m_content->childItems().value(0))
        Host::SetAsLastSibling(first);
}

Host::Task<> RollingContentUtill::RollForEver() {
    m_content->setPosition({});
    for (;;) {
        co_await Host::Delay(m_waitTime);
        co_await Rolling();
    }
}

} // namespace Vosk::Utill
