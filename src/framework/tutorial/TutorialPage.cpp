#include "framework/tutorial/TutorialPage.h"

#include "host/PlatformLog.h"

REGISTER_COMPONENT(TutorialPage);

void TutorialPage::OnGameStart() {
    if (m_startAction)
        Host::Guarded(m_startAction);
}
