#include "framework/widgets/TMPro_LayoutElement.h"

REGISTER_COMPONENT(TMPro_LayoutElement);

void TMPro_LayoutElement::OnEnable() {
    m_label->setProperty("wrapMode", "NoWrap");
    FitText();
    connect(m_label, &QQuickItem::implicitWidthChanged, this, &TMPro_LayoutElement::FitText);
    connect(m_label, &QQuickItem::implicitHeightChanged, this, &TMPro_LayoutElement::FitText);
}

void TMPro_LayoutElement::FitText() {
    setImplicitSize(m_label->implicitWidth(), m_label->implicitHeight());
}
