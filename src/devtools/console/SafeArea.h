// Keeps itself inside the part of its parent that no notch or system bar covers.
#pragma once

#include "host/scene/Component.h"

namespace Vosk::VoskDebug {

class SafeArea : public Host::Component {
    Q_OBJECT

public:
    // An area of the screen as shares of its width and height.
    static QRectF Anchors(QRect area, QSize screen);

    void UpdateSafeArea();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateSafeArea(); }

    QRect m_safeArea{0, 0, 1, 1};
};

} // namespace Vosk::VoskDebug
