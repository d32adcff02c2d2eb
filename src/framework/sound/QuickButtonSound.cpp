/*
 * On creation it climbs the chain of parent items to the nearest Button and ties that button's
 * aboutToClick signal to the app's click sound; where there is none, it logs an error.
 */
#include "framework/sound/QuickButtonSound.h"

#include "framework/log/Debug.h"
#include "framework/sound/GlobalSoundList.h"
#include "host/ui/Button.h"

REGISTER_COMPONENT(QuickButtonSound);

void QuickButtonSound::OnCreate() {
    // The theme's buttons keep their children on their face.
    for (QQuickItem* holder = parentItem(); holder; holder = holder->parentItem())
        if (auto* button = qobject_cast<Host::Button*>(holder)) {
            connect(button, &Host::Button::aboutToClick, this, &GlobalSoundList::PlayButtonSound);
            return;
        }
    Debug::LogError("A QuickButtonSound must be the child of a Button");
}
