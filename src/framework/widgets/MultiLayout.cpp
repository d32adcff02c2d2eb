#include "framework/widgets/MultiLayout.h"

#include "host/scene/Transform.h"

namespace Vosk::Utill {

REGISTER_COMPONENT(LayoutInfo);
REGISTER_COMPONENT(LayoutTarget);
REGISTER_COMPONENT(MultiLayout);

void LayoutInfo::ApplyTo(QQuickItem& item) const {
    const QVector2D parentSize(item.parentItem()->boundingRect().bottomRight());
    const QVector2D span = m_anchorMax - m_anchorMin;
    const QVector2D anchor = (m_anchorMin + span * m_pivot) * parentSize - parentSize / 2;

    item.setVisible(m_active);
    if (const QVector2D size = span * parentSize + m_sizeDelta; !size.isNull())
        item.setSize({size.x(), size.y()});
    Host::SetPivot(&item, m_pivot);
    Host::SetLocalPosition(&item, Host::Vector3(anchor + m_anchoredPosition));
    Host::SetLocalScale(&item, m_scale);
    Host::SetLocalRotation(&item, m_rotation);
}

void LayoutTarget::Apply(int layoutIndex) const {
    if (m_rectTransform && IsValidIndex(layoutIndex))
        m_infos[layoutIndex]->ApplyTo(*m_rectTransform);
}

void MultiLayout::SelectLayout(int layoutIndex) {
    if (layoutIndex < 0 || layoutIndex >= m_count)
        return;
    for (const LayoutTarget* target : m_targets)
        target->Apply(layoutIndex);
    m_current = layoutIndex;
}

} // namespace Vosk::Utill
