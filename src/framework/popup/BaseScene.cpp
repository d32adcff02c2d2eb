#include "framework/popup/BaseScene.h"

#include "framework/popup/BackKeyController.h"
#include "host/App.h"
#include "host/PlatformLog.h"
#include "host/scene/Scenes.h"

REGISTER_COMPONENT(BaseScene);

BaseScene::BaseScene() {
    connect(&Host::App::Instance(), &Host::App::backPressed, this, [this] {
        if (isVisible())
            Host::Guarded([] { BackKeyController::Instance().BackKey(); });
    });
}

// The scene that replaces this one was made before it left, and keeps what it has registered.
void BaseScene::OnDestroy() {
    BackKeyController::Instance().KeepOnlyWithin(Host::Scenes::Loaded());
}
