#include "framework/sound/QuickButtonSound.h"

#include "framework/log/Debug.h"
#include "framework/sound/GlobalSoundList.h"
#include "host/ui/Button.h"

REGISTER_COMPONENT(QuickButtonSound);

void QuickButtonSound::OnCreate() {
    if (auto* button = qobject_cast<Host::Button*>(parentItem()))
        connect(button, &Host::Button::aboutToClick, this, &GlobalSoundList::PlayButtonSound);
    else
        Debug::LogError("A QuickButtonSound must be the child of a Button");
}
