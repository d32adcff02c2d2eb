// What a scene shows in the bands that a window of another shape leaves beside the canvas. Its children are moved under
// the canvas, over the whole window, and are drawn only while there are bands; give them still pictures, so that a
// maximised window costs nothing more while the player waits.
#pragma once

#include "host/scene/Component.h"

#include <QPointer>

namespace Host {

class Backdrop : public Component {
    Q_OBJECT

private:
    void OnCreate() override;
    void OnDestroy() override;

    QPointer<QQuickItem> m_holder;
};

} // namespace Host
