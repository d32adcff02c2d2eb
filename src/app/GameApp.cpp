#include "app/GameApp.h"

#include "Game/InGame/bridge/CarriedSeries.h"
#include "Game/Settings/SettingLayer.h"
#include "engine/GostopRandom.h"
#include "host/App.h"
#include "host/Assets.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"
#include "host/scene/Window.h"
#include "host/ui/Sprite.h"
#include "online/FirebaseManager.h"
#include "platform/local/LocalServices.h"

#include <QDir>
#include <QIcon>
#include <QJsonDocument>

#include <fmt/format.h>

namespace GameApp {
namespace {

constexpr QSize kIconPixels{128, 128};

// Each edition has a cloud database of its own, in which another edition's player would look like a deleted one.
void ClaimDataDir(const Host::Options& options) {
    const QDir folder(options.dataDir);
    const QString ownMark = QString::fromStdString(options.edition) + ".edition";
    const QStringList marks = folder.entryList({"*.edition"}, QDir::Files);
    if (marks.isEmpty())
        QFile(folder.filePath(ownMark)).open(QFile::WriteOnly);
    else if (!marks.contains(ownMark))
        throw std::runtime_error(fmt::format("{} holds a record of the edition {}; give {} a data folder of its own",
                                             options.dataDir.string(), marks.front().section('.', 0, 0).toStdString(),
                                             options.edition));
}

// The richest pictures are drawn once for each size of window, not at each launch.
void KeepPictures(const Host::Options& options) {
    const std::filesystem::path cache = Host::App::CacheDir();
    Host::Sprite::KeepRastersIn(options.offscreen || cache.empty() ? std::filesystem::path() : cache / "pictures");
}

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
    ClaimDataDir(app.GetOptions());
    KeepPictures(app.GetOptions());
    DressWindow(app);
    Platform::InstallLocalServices(app.GetOptions());
    SettingLayer::Install();
    FirebaseManager::Instance()->recordSettled.Add(&CarriedSeries::Settled);
    // Compiled on Qt's loading thread while the window opens.
    Host::Preload("Intro");
    Host::Scenes::Load("Intro");
}

} // namespace GameApp
