// Sharing a picture of the result screen.
#include "Game/Data/GameData.h"
#include "framework/util/MoneyString.h"
#include "host/App.h"
#include "host/Clock.h"
#include "host/Text.h"
#include "host/scene/Window.h"
#include "results/ResultLayer.h"
#include "services/native/NativeManager.h"

#include <QBuffer>

using namespace Vosk::Utill;

namespace {

std::string ScreenshotPath() {
    // On a 24-hour clock, so that captures twelve hours apart keep apart.
    const QString time = QLocale::c().toString(Host::Clock::Now(), "yyyyMMddHHmmss");
    return Host::App::Instance().DataDir() / fmt::format("Screenshot_{0}.png", time.toStdString());
}

QByteArray CaptureScreen() {
    QBuffer png;
    Host::App::Instance().GetWindow().grabWindow().convertToFormat(QImage::Format_RGB888).save(&png, "PNG");
    return png.data();
}

GameServiceData::ShareInfo ShareInfoOf(ResultLayer::GameResult outcome) {
    switch (outcome) {
    case ResultLayer::GameResult::Draw: return GameData::ServiceData().ResultDrawShareInfo;
    case ResultLayer::GameResult::Win: return GameData::ServiceData().ResultWinShareInfo;
    case ResultLayer::GameResult::Lose: return GameData::ServiceData().ResultLoseShareInfo;
    case ResultLayer::GameResult::Unkown: break;
    }
    Debug::LogError("game result unkown");
    return {};
}

// The nickname comes last, so that one that looks like a placeholder stays as it is.
std::string FillIn(std::string_view message) {
    const GameResult& result = GameData::Result();
    const std::string money = MoneyString::getDivMoneyString(result.deltaMoney, 2, true, eSTRMONEY_TYPE::NONE);
    return Host::ToQString(message)
        .replace("[resultScore]", QString::number(result.winnerScore.TotalScore))
        .replace("[resultMoney]", Host::ToQString(money))
        .replace("[nickName]", Host::ToQString(GameData::UserInfo().nickName))
        .toStdString();
}

} // namespace

void ResultLayer::OnShare() {
    Debug::LogDebug("#OnShare");
    m_capture.End();
    SharingScreenshot(m_capture);
}

Host::Task<> ResultLayer::SharingScreenshot(Host::TaskScope&) {
    co_await Host::NextFrame();
    SharingImage(ScreenshotPath(), CaptureScreen());
}

Host::Task<> ResultLayer::SharingImage(std::string path, QByteArray png) {
    // The player may have left the result by the time the file is written.
    const auto [message, link] = ShareInfoOf(m_currentGameResult);
    const std::string text = fmt::format("{0}({1})", FillIn(message), link);
    const bool isWritten = co_await NativeManager::Instance().WriteFile(path, png);
    if (isWritten && !message.empty() && !link.empty())
        NativeManager::Instance().Sharing("", "", text, path);
}
