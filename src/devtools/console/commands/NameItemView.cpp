/*
 * Runs the row's Action on a tap, looking it up only then, so it can be assigned after creation.
 */
#include "devtools/console/commands/NameItemView.h"

namespace Vosk::VoskDebug {

REGISTER_COMPONENT(NameItemView);

void NameItemView::OnCreate() {
    OnClick(this, [this] {
        if (Action)
            Action();
    });
}

} // namespace Vosk::VoskDebug
