// Takes exactly as much room in a layout as its label's text covers, unwrapped.
#pragma once

#include "host/scene/Component.h"

class TMPro_LayoutElement : public Host::Component {
    Q_OBJECT
    LABEL(label)

    void OnEnable() override;
    void OnDisable() override { disconnect(m_label, nullptr, this, nullptr); }
    void FitText();
};
