// An item over its parent that carries on past each edge of the canvas that its parent meets, to the window's edge,
// so that a dim over the table dims the bands beside it too, and light and rain fall over them. Without bands, or in a
// scene that keeps them shut (see `Backdrop`), it is its parent's own rectangle.
#pragma once

#include "host/scene/Component.h"

#include <QPointer>

namespace Host {

class Overhang : public Component {
    Q_OBJECT

public:
    // The parent's rectangle in its own units, each side that meets the canvas's edge carried on to the window's.
    QRectF Reach() const;

protected:
    void OnCreate() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Follow();
    void Fit();

    QPointer<QQuickItem> m_followed;
    QMetaObject::Connection m_moves[4];
};

} // namespace Host
