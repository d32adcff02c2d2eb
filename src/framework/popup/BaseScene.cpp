#include "framework/popup/BaseScene.h"

#include "framework/popup/BackKeyController.h"
#include "host/App.h"
#include "host/PlatformLog.h"

REGISTER_COMPONENT(BaseScene);

BaseScene::BaseScene() {
    connect(&Host::App::Instance(), &Host::App::backPressed, this, [this] {
        if (isVisible())
            Host::Guarded([] { BackKeyController::Instance().BackKey(); });
    });
}

void BaseScene::OnDestroy() {
    BackKeyController::Instance().Clear();
}
