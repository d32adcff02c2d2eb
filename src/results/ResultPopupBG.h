// The result layer's dim. For as long as a finger rests on it, the layer fades away and the table can be seen.
#pragma once

#include "framework/popup/PopupBG.h"

#include <QImage>

class ResultPopupBG : public PopupBG {
    Q_OBJECT

public:
    ResultPopupBG();

    // Lays a still picture of what lies under the dim beneath it, taken from the window's pixels. Seen through the dim
    // it looks the same, but it hides the table from the software renderer, which otherwise draws the whole table again
    // under every change on a result's sheet. For as long as nothing under the dim moves.
    void Freeze();
    void Thaw();
    bool IsFrozen() const { return !m_still.isNull(); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    QImage m_still;
    // Of the window's pixels, what lies under the dim.
    QRect m_stillPixels;
    QRectF m_stillRect;
};
