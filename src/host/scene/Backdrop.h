// What a scene shows in the bands that a window of another shape leaves beside the canvas. Its children are moved under
// the canvas, over the whole window, and are drawn only while there are bands; give them still pictures, so that a
// maximised window costs nothing more while the player waits.
// A scene that holds one also draws over the bands what reaches past its canvas (an `Overhang`), so it keeps in a
// clipping item of its own what must stay within the canvas.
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
