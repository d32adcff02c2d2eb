// The debug actions of the boot scene: accounts, the way into the simulator, updates and the notice banner.
#pragma once

#include "devtools/boot/IntroDebug.h"
#include "devtools/bridge/DebugMenuMono.h"

class IntroHelper : public Vosk::DebugMenuMono {
    Q_OBJECT

public:
    // Gives every boot from now on its panel and this helper.
    static void Install();

    void SetIntroDebug(IntroDebug* introDebug) { m_introDebug = introDebug; }

    Buttons GetMethodEnumerator() override;

private:
    void ShowIntroDebug() const;
    void iOSAppStoreVersionCheck();

    QPointer<IntroDebug> m_introDebug;
};
