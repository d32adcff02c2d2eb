#include "app/GameApp.h"

#include "Game/Data/GameData.h"
#include "Game/Settings/SettingLayer.h"
#include "engine/GostopRandom.h"
#include "host/App.h"
#include "host/Assets.h"
#include "host/scene/Scenes.h"
#include "host/scene/Window.h"
#include "online/FirebaseManager.h"
#include "platform/local/LocalServices.h"

#include <QIcon>
#include <QJsonDocument>

namespace GameApp {
namespace {

void DressWindow(const Host::App& app) {
    const std::string brand = Host::Assets::ReadText(app.GetOptions().edition + "/Brand.json").value();
    app.GetWindow().setTitle(QJsonDocument::fromJson(QByteArray::fromStdString(brand))["name"].toString());
    app.GetWindow().setIcon(QIcon(QString::fromStdString(Host::Assets::Path("icon.svg"))));
}

Host::Task<> OpenTableAsGuest() {
    GameData::Init();
    FirebaseManager& cloud = *FirebaseManager::Instance();
    co_await cloud.CheckDependencies();
    co_await cloud.Init(FirebaseManager::StartOptions());
    if (!cloud.user)
        co_await cloud.ReqLoginWithAnonymous();
    co_await cloud.FetchUserInfo("login");
    co_await Host::Scenes::Load("InGameUI");
}

} // namespace

void Start() {
    const Host::App& app = Host::App::Instance();
    if (const auto seed = app.GetOptions().seed)
        Gostop::GostopRandom::Instance().SetSeed(*seed);
    DressWindow(app);
    Platform::InstallLocalServices(app.GetOptions());
    SettingLayer::Install();
    OpenTableAsGuest();
}

} // namespace GameApp
