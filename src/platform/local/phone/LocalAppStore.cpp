/*
 * Plays an update through with three version codes in one file: "available", "downloaded" and
 * "installed". StartUpdate notes a download once the player agrees, and CompleteUpdate copies it
 * to "installed" and quits the game. In between, "downloaded" is the higher of the two, which is
 * how HasDownload knows that an installation is due.
 */
#include "platform/local/phone/LocalAppStore.h"

#include "host/App.h"
#include "platform/local/LocalScreen.h"

#include <fmt/format.h>

namespace Platform {

int LocalAppStore::Version(std::string_view key) const {
    const boost::json::value* code = m_file.Find(key);
    // A code that is missing or no whole number counts as 0, so with an empty file any positive
    // "available" is an update.
    return code && code->is_int64() ? static_cast<int>(code->get_int64()) : 0;
}

Host::Task<UpdateInfo> LocalAppStore::RequestUpdateInfo() {
    using enum UpdateAvailability;
    if (!co_await m_faults.Arrives("store.check"))
        co_return UpdateInfo{.error = UpdateError::Failed};
    const int available = Version("available");
    const UpdateAvailability offer = available > Version("installed") ? UpdateAvailable : UpdateNotAvailable;
    // A waiting download outranks a newer offer: with 1 installed, 2 downloaded and 3 available,
    // the update is in progress, yet the code given is 3.
    co_return UpdateInfo{.availability = HasDownload() ? DeveloperTriggeredUpdateInProgress : offer,
                         .availableVersionCode = available};
}

Host::Task<UpdateOutcome> LocalAppStore::StartUpdate(UpdateInfo info, UpdateKind kind) {
    const std::string_view terms =
        kind == UpdateKind::Immediate ? "계속하려면 업데이트해야 합니다." : "게임을 하는 동안 내려받습니다.";
    const LocalPage page{.title = "앱 업데이트",
                         .message = fmt::format("새 버전({})이 있습니다.\n{}", info.availableVersionCode, terms),
                         .choices = {{"localUpdate", "업데이트"}}};
    if (!co_await LocalScreen::Ask(page, m_openScreens))
        co_return UpdateOutcome{UpdateStatus::Canceled, UpdateError::UserCanceled};
    if (!co_await m_faults.Arrives("store.download"))
        co_return UpdateOutcome{UpdateStatus::Failed, UpdateError::Failed};
    m_file.Set("downloaded", info.availableVersionCode);
    co_return UpdateOutcome{UpdateStatus::Downloaded, UpdateError::NoError};
}

Host::Task<UpdateError> LocalAppStore::CompleteUpdate() {
    if (co_await m_faults.Travel("store.install") != Fault::None || !HasDownload())
        co_return UpdateError::Failed;
    // From here the two codes are equal, so completing again fails until there is a newer
    // download.
    m_file.Set("installed", Version("downloaded"));
    co_await LocalScreen::Ask({.title = "업데이트 완료", .message = "닫으면 게임이 종료됩니다. 다시 실행해 주세요."},
                              m_openScreens);
    Host::App::Instance().Quit();
    co_return UpdateError::NoError;
}

Host::Task<ReviewError> LocalAppStore::RequestReviewFlow() {
    co_return co_await m_faults.Arrives("review.request") ? ReviewError::NoError : ReviewError::ErrorRequestingFlow;
}

Host::Task<ReviewError> LocalAppStore::LaunchReviewFlow() {
    if (!co_await m_faults.Arrives("review.launch"))
        co_return ReviewError::ErrorLaunchingFlow;
    const LocalPage page{.title = "게임은 어떠셨나요?",
                         .message = "평가는 이 기기에만 저장됩니다.",
                         .choices = {{"good", "재미있어요"}, {"fair", "보통이에요"}, {"poor", "아쉬워요"}}};
    // Keeps the choice's name, such as "good", not its label. Closing the page keeps any earlier
    // review and is no error.
    if (const auto answer = co_await LocalScreen::Ask(page))
        m_file.Set("review", boost::json::string(page.choices[*answer].name));
    co_return ReviewError::NoError;
}

} // namespace Platform
