// The controller of the boot scene. It leads from launch through the cloud's checks, the terms and the sign-in to the
// table. A step that fails says why in a dialog whose button runs it again; one that must not go on, as under
// maintenance, ends the boot where it stands, with its dialog on screen.
#pragma once

#include "Game/InGame/SceneInstance.h"
#include "Game/Intro/IntroContents.h"
#include "framework/popup/BaseScene.h"
#include "host/ui/Button.h"
#include "online/FirebaseError.h"

class IntroScene : public SceneInstance<IntroScene, BaseScene> {
    Q_OBJECT
    BINDING(IntroContents*, introContents)
    BINDING(Host::Button*, googleLogin)
    BINDING(Host::Button*, guestLogin)
    BINDING(QQuickItem*, overlay)

public:
    // How the developer tools join the boot: `attach` runs before its first step, and is given the item that lies
    // above the boot screen and below its dialogs.
    static void OnEachBoot(std::function<void(QQuickItem* overlay)> attach);

    // Leaves for the table. A release build's boot ends with this; any other waits for a developer to ask.
    static void GotoIngame();

    // Tells the player that their record did not arrive. Without it they do not count as signed in.
    void ReportFetchFailure(FirebaseError error);

    // After a sign-out on the boot screen there is no player to take to the table, so a boot that has finished goes
    // back to the terms and its sign-in, and on from there as it did the first time.
    void ReturnToSignIn();

    STATE_INTRO State() const { return m_state; }

Q_SIGNALS:
    void loginStatusChanged(bool isLogin);

private:
    void OnCreate() override;
    void OnStart() override;

    void SetState(STATE_INTRO state);
    void ReportLoginStatus();

    Host::Task<> Boot();
    Host::Task<> RunSteps();
    // From the sign-in to the player's record.
    Host::Task<> SignIn();
    Host::Task<> SignInAgain();
    void PrepareProcess();
    void Finish();
    Host::Task<> LoadTable();

    // Runs the step until it does not throw.
    template <class Answer>
    Host::Task<Answer> Retried(Host::Task<Answer> (IntroScene::*step)(), void (*setAside)() = nullptr);
    // Awaits a failure dialog of a step.
    Host::Task<> UntilAnswered(Host::Task<bool> dialog);

    // The steps, in their order. False ends the boot.
    Host::Task<bool> Initialize();
    Host::Task<bool> CheckMaintainanceBanner();
    Host::Task<bool> CheckVersion();
    Host::Task<> CheckDataVersion();
    Host::Task<> SetPolicyTerms();
    Host::Task<> SetLoginProcess();
    Host::Task<> LoadRecord();
    Host::Task<FirebaseError> PostLogin();
    Host::Task<> SetSyncLocalPolicyTerms();
    Host::Task<> CheckBannerPopup();

    void OnClickGoogleLogin();
    void OnClickGuestLogin();
    Host::Task<> TryLogin(std::string_view button, Host::Task<bool> (*signIn)(Host::TaskScope&));

    STATE_INTRO m_state = STATE_INTRO::INIT;
    // What a failed first step has done already, and must not do twice.
    bool m_hasLoadedData = false;
    bool m_hasStartedServices = false;
    // There only while the login panel waits.
    std::optional<Host::TaskSource<bool>> m_loginUiTaskCompletion;
};
