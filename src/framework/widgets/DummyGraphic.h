// An invisible area that keeps taps and the wheel from whatever lies below it.
#pragma once

#include "host/scene/Component.h"

namespace Vosk::Utill {

class DummyGraphic : public Host::Component {
    Q_OBJECT

public:
    DummyGraphic();

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

} // namespace Vosk::Utill
