// The boot scene's dialogs. Each operation completes when the player has answered, and throws if its dialog cannot
// open.
#pragma once

#include "Game/InGame/SceneInstance.h"
#include "framework/popup/Popup.h"
#include "framework/popup/PopupList.h"

class IntroPopupList : public SceneInstance<IntroPopupList, PopupList> {
    Q_OBJECT
    BINDING(QString, maintenancePopup)
    BINDING(QString, majorPatchPopup)
    BINDING(QString, minorPatchPopup)
    BINDING(QString, policyTermsPopup)
    BINDING(QString, bannerPopup)

public:
    // The texts are the message, the date, the start and the end. Any button quits the app.
    Host::Task<bool> OpenMaintenancePopup(const Popup::Params& texts);
    // Any button quits the app, and OK opens the store's page first.
    Host::Task<bool> OpenMajorPatchPopup();
    // True when the player has gone to the store's page.
    Host::Task<bool> OpenMinorPatchPopup();
    // Stays until both required consents are given.
    Host::Task<bool> OpenPolicyTermsPopup(bool policyTerms, bool pushNotificationEnabled);
    Host::Task<bool> OpenBannerPopup(const std::string& title, const std::string& imageURL, const std::string& linkURL);

private:
    // Turns a button into the dialog's answer, or into none to keep the dialog open.
    using Rule = std::optional<bool> (*)(POPUP_BUTTON_TYPE type, const Popup& dialog);

    void OnCreate() override;
    void OnDestroy() override;

    Host::Task<bool> Ask(QString prefab, BackKeyType backKey, Rule rule, Popup::Params texts = {});
};
