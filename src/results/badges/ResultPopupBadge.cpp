/*
 * Shows one badge layout at a time, hands its slots to the caller and passes triggers to an
 * optional animator.
 */
#include "results/badges/ResultPopupBadge.h"

REGISTER_COMPONENT(ResultPopupBadge);

void ResultPopupBadge::SetBadgeInit() {
    for (QQuickItem* badge : m_badges)
        badge->setVisible(false);
}

std::optional<std::vector<QQuickItem*>> ResultPopupBadge::ShowLayout(int count) {
    SetBadgeInit();
    // The count is itself the index, so the entry at 0 stands for no badges. An index out of range
    // gives null.
    QQuickItem* layout = m_badges.value(count);
    if (!layout)
        return std::nullopt;
    layout->setVisible(true);
    const QList<QQuickItem*> children = layout->childItems();
    std::vector<QQuickItem*> places;
    // Slots are found by name, so places[i] is "pos_i" whatever the order of the children.
    for (int i = 0; i < count; ++i) {
        const auto place = std::ranges::find(children, QString("pos_%1").arg(i), &QObject::objectName);
        if (place == children.end())
            return std::nullopt;
        places.push_back(*place);
    }
    return places;
}

void ResultPopupBadge::SetAnimation(int count) {
    // Set before the trigger, so the count is already current when the animator reacts.
    m_badgeCount = count;
    SetTrigger("Badge_Cnt");
}

void ResultPopupBadge::SetTrigger(std::string_view trigger) {
    if (m_animator)
        m_animator->SetTrigger(trigger);
}
