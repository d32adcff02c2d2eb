/*
 * Takes every mouse button and sets its own arrow cursor over the area.
 */
#include "framework/widgets/DummyGraphic.h"

#include <QCursor>

namespace Vosk::Utill {

REGISTER_COMPONENT(DummyGraphic);

DummyGraphic::DummyGraphic() {
    setAcceptedMouseButtons(Qt::AllButtons);
    setCursor(Qt::ArrowCursor);
}

} // namespace Vosk::Utill
