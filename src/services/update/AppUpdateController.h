// Brings the player to a newer version: through the store's in-app update on an Android phone, and otherwise through
// the boot's update dialogs or the store's page.
#pragma once

#include "framework/Singleton.h"
#include "online/ServiceTimeLimit.h"
#include "platform/AppStore.h"

class AppUpdateController : public Vosk::SingletonMono<AppUpdateController> {
public:
    using Dialog = std::function<Host::Task<bool>()>;

    // Whether a check has found a version above the running one.
    static bool IsUpdateKnown();

    // Asks the store, on a phone, and remembers the version that it offers.
    Host::Task<bool> UpdateCheck() { return CheckForUpdate(); }

    // For an update that play cannot go on without. Unless the store installs it, this ends in the major-update dialog.
    Host::Task<> ImmediateUpdate();
    // For an update that can wait. The store downloads it during play, and a toast then offers to install it.
    // Without the store's update, `openMarket` chooses between the store's page and the minor-update dialog.
    Host::Task<> FlexibleUpdate(bool openMarket);
    Host::Task<> InstallFlexibleUpdate();

    // Whether updates go through the store where there is one. It starts as the environment has it.
    bool GoogleInAppUpdateUse = false;

    // The boot scene lends its two dialogs for as long as it is loaded.
    Dialog OpenMajorPatchPopup;
    Dialog OpenMinorPatchPopup;

private:
    void OnCreateInstance() override;

    bool UsesStore() const { return m_appUpdateManager && GoogleInAppUpdateUse; }
    Host::Task<bool> CheckForUpdate();
    Host::Task<> StartFlexibleUpdate();
    Host::Task<bool> InstallImmediately();
    Host::Task<Platform::UpdateOutcome> StartImmediateUpdate();
    Host::Task<bool> CompleteUpdate();
    static void OfferInstall();
    TimeLimit StoreLimit() const;

    std::shared_ptr<Platform::StoreUpdates> m_appUpdateManager;
    Platform::UpdateInfo m_currentAppUpdateInfoResult;
};
