#include "devtools/boot/IntroDebug.h"

#include "Game/Intro/IntroScene.h"
#include "framework/environment/ZPH_Environment.h"

REGISTER_COMPONENT(IntroDebug);

void IntroDebug::OnCreate() {
    m_inGameButton->OnClick(this, GotoIngame);
    connect(IntroScene::Instance(), &IntroScene::loginStatusChanged, this, &IntroDebug::SetLoginStatus);
}

void IntroDebug::GotoIngame() {
    Debug::LogDebug("GotoIngame");
    IntroScene::GotoIngame();
}

void IntroDebug::SetLoginStatus(bool isLogin) {
    setVisible(!ZPH_Environment::isRelease());
    if (!ZPH_Environment::isRelease())
        m_inGameButton->SetInteractable(isLogin);
}
