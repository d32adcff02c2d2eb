#include "framework/widgets/MoveTextUtill.h"

namespace Vosk::Utill {

REGISTER_COMPONENT(MoveTextUtill);

void MoveTextUtill::OnStart() {
    m_label->resetWidth();
    m_label->setX(m_maskRectTransform->width());
    SetUpdating(true);
}

void MoveTextUtill::OnUpdate(float) {
    const double x = m_label->x() - m_speed * m_moveX;
    m_label->setX(m_label->width() < -x ? m_maskRectTransform->width() : x);
}

} // namespace Vosk::Utill
