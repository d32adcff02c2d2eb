// The result layer's dim. For as long as a finger rests on it, the layer fades away and the table can be seen.
#pragma once

#include "framework/popup/PopupBG.h"

class ResultPopupBG : public PopupBG {
    Q_OBJECT

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
};
