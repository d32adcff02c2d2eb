#include "results/ResultPopupBG.h"

#include "results/ResultLayer.h"

REGISTER_COMPONENT(ResultPopupBG);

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
