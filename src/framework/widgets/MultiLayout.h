// Switches a group of items between stored arrangements.
//     MultiLayout { count: 2; targets: LayoutTarget { rectTransform: slot; infos: [LayoutInfo {}, LayoutInfo {}] } }
#pragma once

#include "host/scene/Component.h"

#include <QVector2D>
#include <QVector3D>

namespace Vosk::Utill {

// One arrangement of one item. Anchors and pivot run from (0, 0) at the bottom left to (1, 1) at the top right.
class LayoutInfo : public QObject {
    Q_OBJECT
    SETTING(bool, active, true)
    // From the anchors to the pivot, with y up.
    SETTING(QVector2D, anchoredPosition, {})
    SETTING(QVector2D, anchorMin, QVector2D(0.5F, 0.5F))
    SETTING(QVector2D, anchorMax, QVector2D(0.5F, 0.5F))
    SETTING(QVector2D, pivot, QVector2D(0.5F, 0.5F))
    // Added to the span between the anchors. When that leaves no size at all, the item keeps its own.
    SETTING(QVector2D, sizeDelta, {})
    SETTING(QVector3D, scale, QVector3D(1, 1, 1))
    SETTING(QVector3D, rotation, {})

public:
    void ApplyTo(QQuickItem& item) const;
};

class LayoutTarget : public QObject {
    Q_OBJECT
    SETTING(QQuickItem*, rectTransform, nullptr)
    BINDING_LIST(Vosk::Utill::LayoutInfo, infos)

public:
    bool IsValidIndex(int index) const { return index >= 0 && index < m_infos.size(); }
    void Apply(int layoutIndex) const;
};

class MultiLayout : public Host::Component {
    Q_OBJECT
    BINDING_LIST(Vosk::Utill::LayoutTarget, targets)
    SETTING(int, count, 1)
    SHOWN(int, current)

public:
    int Current() const { return m_current; }
    // An index out of range is ignored.
    void SelectLayout(int layoutIndex);
};

} // namespace Vosk::Utill
