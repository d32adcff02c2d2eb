/*
 * Drives the store's update from check to installation. CheckForUpdate fetches the update info and
 * keeps it in m_currentAppUpdateInfoResult, which both StartUpdate calls then pass on, so a check
 * has to come before a start. The flexible path downloads first and leaves the installation to a
 * toast, while the immediate path waits for the store and completes the update itself. Where the
 * store is not used, the dialogs or the update page take over.
 */
#include "services/update/AppUpdateController.h"

#include "framework/environment/ProjectSetting.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/store/UserDefault.h"
#include "framework/toast/Toast.h"
#include "framework/util/FlagText.h"
#include "host/App.h"
#include "online/ServiceTimeLimit.h"
#include "platform/Services.h"

using namespace Platform;

namespace {

constexpr auto kKnownVersionKey = UserDefault::eKEY_INT::UPDATE_VESRION;

void LogOutcome(std::string_view operation, UpdateOutcome outcome) {
    Debug::LogDebug("{} Completed : Status={} // IsDone=True // Error={}", operation, outcome.status, outcome.error);
}

} // namespace

// Off Android the manager stays null, which makes UsesStore() false and lets CheckForUpdate end
// early.
void AppUpdateController::OnCreateInstance() {
    GoogleInAppUpdateUse = ZPH_Environment::Instance().InAppUpdate;
    if (ZPH_Environment::isAndroid())
        m_appUpdateManager = Services::Get().storeUpdates;
}

// The stored version stays after the update has been installed.
bool AppUpdateController::IsUpdateKnown() {
    // With version 120 running and 125 stored, 125 > 120 gives true; once 125 is installed, 125 >
    // 125 gives false, so the stored value needs no clearing.
    return UserDefault::GetInt(kKnownVersionKey) > ZPH_Environment::Version.AosVersionCode();
}

Host::Task<> AppUpdateController::ImmediateUpdate() {
    if (UsesStore() && co_await InstallImmediately())
        co_return;
    // The boot scene may have taken its dialog back, and calling an empty std::function would
    // throw.
    if (OpenMajorPatchPopup)
        co_await OpenMajorPatchPopup();
}

Host::Task<> AppUpdateController::FlexibleUpdate(bool openMarket) {
    Debug::LogVerb(" FlexibleUpdate  GoogleInAppUpdateUse :{} openMarket :{}", FlagText(GoogleInAppUpdateUse),
                   FlagText(openMarket));
    if (UsesStore()) {
        // The download is not awaited, so this coroutine can finish while play goes on.
        if (co_await CheckForUpdate())
            StartFlexibleUpdate();
    } else if (openMarket) {
        Host::App::Instance().OpenUrl(Vosk::ProjectSetting::Instance().androidSetting.urlLink.updateURL);
    } else if (OpenMinorPatchPopup) {
        co_await OpenMinorPatchPopup();
    }
}

// The player asked for it from the toast, and play goes on if it fails.
Host::Task<> AppUpdateController::InstallFlexibleUpdate() {
    if (!UsesStore())
        co_return;
    const EasyNLP loading;
    co_await CompleteUpdate();
}

Host::Task<bool> AppUpdateController::CheckForUpdate() {
    Debug::LogDebug("CheckForUpdate");
    if (!m_appUpdateManager) {
        Debug::LogDebug("CheckForUpdate appUpdateManager == null");
        co_return false;
    }
    // A request that runs out of time yields an info with an error, so it takes the same way out
    // as a refusal by the store.
    const UpdateInfo info = co_await WithinTimeLimit(m_appUpdateManager->RequestUpdateInfo(),
                                                     [] { return UpdateInfo{.error = UpdateError::Failed}; });
    if (info.error != UpdateError::NoError) {
        Debug::LogDebug("CheckForUpdate Error : {}", info.error);
        co_return false;
    }
    // Stored after the error check, so a failed request leaves the previous info in place.
    m_currentAppUpdateInfoResult = info;
    Debug::LogDebug("CheckForUpdate UpdateAvailability={}", info.availability);
    if (info.availability == UpdateAvailability::UpdateAvailable) {
        UserDefault::SetInt(kKnownVersionKey, info.availableVersionCode);
        UserDefault::Save();
        co_return true;
    }
    // The download is already there, so installation is offered but the result stays false; true
    // would make the caller start another update.
    if (info.availability == UpdateAvailability::DeveloperTriggeredUpdateInProgress) {
        Debug::LogDebug("CheckForUpdate 다운로드만 완료되고 앱 재시작 된 경우 설치 시작");
        OfferInstall();
    }
    co_return false;
}

Host::Task<> AppUpdateController::StartFlexibleUpdate() {
    Debug::LogDebug("StartFlexibleUpdate");
    // No time limit applies here, unlike in the immediate path, so a slow download does not count
    // as a failure.
    const auto outcome = co_await m_appUpdateManager->StartUpdate(m_currentAppUpdateInfoResult, UpdateKind::Flexible);
    LogOutcome("StartFlexibleUpdate", outcome);
    if (outcome.status == UpdateStatus::Downloaded)
        OfferInstall();
}

// The store's screen comes back until the player accepts it.
Host::Task<bool> AppUpdateController::InstallImmediately() {
    // Each round checks again, so StartUpdate gets newly fetched info after a cancel. The loop
    // also ends when the check fails or finds no update.
    while (co_await CheckForUpdate()) {
        // Play cannot go on without it, so the back key offers to leave over the wait.
        const EasyNLP loading(BackKeyType::OverAppExit);
        const UpdateOutcome outcome = co_await StartImmediateUpdate();
        // A cancel alone repeats the loop. Any other outcome ends it, and CompleteUpdate runs just
        // for a finished download.
        if (outcome.error != UpdateError::UserCanceled)
            co_return outcome.status == UpdateStatus::Downloaded&& co_await CompleteUpdate();
    }
    co_return false;
}

Host::Task<UpdateOutcome> AppUpdateController::StartImmediateUpdate() {
    Debug::LogDebug("StartImmediateUpdate");
    const auto outcome = co_await WithinTimeLimit(
        m_appUpdateManager->StartUpdate(m_currentAppUpdateInfoResult, UpdateKind::Immediate),
        [] {
            return UpdateOutcome{UpdateStatus::Failed, UpdateError::Failed};
        },
        StoreLimit());
    LogOutcome("StartImmediateUpdate", outcome);
    co_return outcome;
}

Host::Task<bool> AppUpdateController::CompleteUpdate() {
    const UpdateError error = co_await WithinTimeLimit(
        m_appUpdateManager->CompleteUpdate(), [] { return UpdateError::Failed; }, StoreLimit());
    co_return error == UpdateError::NoError;
}

// The store's own screens wait for the player as long as they like; what the store does besides has its limit.
TimeLimit AppUpdateController::StoreLimit() const {
    // The lambda holds its own shared pointer, so the store object outlives the wait even if the
    // controller does not.
    return {.isOnHold = [store = m_appUpdateManager] { return store->IsAsking(); }};
}

void AppUpdateController::OfferInstall() {
    // The callback looks the controller up when it runs instead of capturing one, as this method
    // is static.
    Toast::OpenUpdate([] { return Instance()->InstallFlexibleUpdate(); });
}
