#include "results/ResultPopupBG.h"

#include "results/ResultLayer.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

REGISTER_COMPONENT(ResultPopupBG);

ResultPopupBG::ResultPopupBG() {
    setFlag(ItemHasContents);
}

void ResultPopupBG::Freeze() {
    QQuickWindow* shown = window();
    // A graphics card draws the table anew for next to nothing, and would have to hand its pixels back for this.
    if (!shown || shown->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return;
    const double density = shown->effectiveDevicePixelRatio();
    QImage still = shown->grabWindow();
    // Without a see-through pixel the renderer takes it for opaque, and leaves out what lies under it.
    still.convertTo(QImage::Format_RGB32);
    m_stillPixels = QRectF(mapToScene({0, 0}) * density, mapToScene({width(), height()}) * density)
                        .toAlignedRect()
                        .intersected(still.rect());
    m_still = std::move(still);
    m_stillRect = QRectF(mapFromScene(QPointF(m_stillPixels.topLeft()) / density),
                         mapFromScene(QPointF(m_stillPixels.bottomRight() + QPoint(1, 1)) / density));
    update();
}

void ResultPopupBG::Thaw() {
    if (m_still.isNull())
        return;
    m_still = {};
    update();
}

void ResultPopupBG::geometryChange(const QRectF& now, const QRectF& before) {
    PopupBG::geometryChange(now, before);
    // What lay under it is not what lies under it now.
    Thaw();
}

QSGNode* ResultPopupBG::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    if (m_still.isNull())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(m_still));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Nearest);
    node->setSourceRect(m_stillPixels);
    node->setRect(m_stillRect);
    return node;
}

void ResultPopupBG::mousePressEvent(QMouseEvent*) {
    ResultLayer::Instance()->HideView(true);
}

void ResultPopupBG::mouseReleaseEvent(QMouseEvent*) {
    mouseUngrabEvent();
}

// Also when the dim is hidden under the finger, as by a popup that closes itself.
void ResultPopupBG::mouseUngrabEvent() {
    if (ResultLayer* layer = ResultLayer::Instance())
        layer->HideView(false);
}
