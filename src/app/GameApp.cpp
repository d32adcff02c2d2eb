#include "app/GameApp.h"

#include "Game/Settings/SettingLayer.h"
#include "engine/GostopRandom.h"
#include "host/App.h"
#include "host/Assets.h"
#include "host/scene/Scenes.h"
#include "host/scene/Window.h"
#include "host/ui/Sprite.h"
#include "platform/local/LocalServices.h"

#include <QIcon>
#include <QJsonDocument>

namespace GameApp {
namespace {

constexpr QSize kIconPixels{128, 128};

void DressWindow(const Host::App& app) {
    const std::string brand = Host::Assets::ReadText(app.GetOptions().edition + "/Brand.json").value();
    app.GetWindow().setTitle(QJsonDocument::fromJson(QByteArray::fromStdString(brand))["name"].toString());
    app.GetWindow().setIcon(QPixmap::fromImage(Host::Sprite::Load("icon").Render(kIconPixels)));
}

} // namespace

void Start() {
    const Host::App& app = Host::App::Instance();
    if (const auto seed = app.GetOptions().seed)
        Gostop::GostopRandom::Instance().SetSeed(*seed);
    DressWindow(app);
    Platform::InstallLocalServices(app.GetOptions());
    SettingLayer::Install();
    Host::Scenes::Load("Intro");
}

} // namespace GameApp
