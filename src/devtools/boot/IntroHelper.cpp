/*
 * Fills the debug menu with the boot scene's actions. Install registers a callback that builds the
 * panel on a boot and, outside a release, a helper that holds a pointer to it. The base class asks
 * the helper for its buttons when it starts and ties them to its lifetime. Most actions are free
 * functions that call a shared service; the two that need the helper itself capture it.
 */
#include "devtools/boot/IntroHelper.h"

#include "Game/Data/GameData.h"
#include "Game/Intro/IntroPopupList.h"
#include "Game/Intro/IntroScene.h"
#include "devtools/boot/StoreLookup.h"
#include "engine/Saturating.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/toast/Toast.h"
#include "framework/util/CommonUtill.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"
#include "services/update/AppUpdateController.h"

using Vosk::Utill::CommonUtill;

namespace {

constexpr std::int64_t kPlayersGift = 100'000;
constexpr std::int64_t kOpponentsGift = 10'000;

void ReqLoginWithAnonymous() {
    Debug::LogDebug("IntroHelper/ReqLoginWithAnonymous");
    FirebaseManager::Instance()->ReqLoginWithAnonymous();
}

// The outcome is not looked at here, unlike in IntroDebug::FetchRecord, which reports an error to
// the scene.
void FetchUserInfo() {
    Debug::LogDebug("IntroHelper/FetchUserInfo");
    FirebaseManager::Instance()->FetchUserInfo("debug");
}

void PlayBotScene() {
    Debug::LogDebug("IntroHelper/PlayBotScene");
    Host::Scenes::Load("BotScene");
}

// Raises both balances and then commits, so that one commit carries both. From 50,000 each, the
// player ends at 150,000 and the opponent at 60,000. The addition stops at the type's limit
// instead of overflowing.
void ShowMeTheMoney() {
    Debug::LogDebug("IntroHelper/ShowMeTheMoney");
    RemoteUserInfo& record = GameData::UserInfo();
    record.SetMoney(Gostop::SaturatingAdd(record.Money(), kPlayersGift));
    record.SetOtherMoney(Gostop::SaturatingAdd(record.OtherMoney(), kOpponentsGift));
    FirebaseManager::Instance()->CommitIfUserInfo("debug");
}

void SignOut() {
    Debug::LogDebug("IntroHelper/SignOut");
    FirebaseManager::Instance()->SignOut();
    CommonUtill::ApplicationQuit();
}

// Quits only once the deletion has succeeded; otherwise the app stays open with the account.
Host::Task<> UserDelete() {
    Debug::LogDebug("IntroHelper/UserDelete");
    if (co_await FirebaseManager::Instance()->DeleteUser())
        CommonUtill::ApplicationQuit();
}

void ForceCrash() {
    Debug::LogDebug("ForceCrash");
    // Reported before the throw, since nothing after the throw runs. This exercises both the
    // reporting of a caught exception and an exception that leaves the action.
    FirebaseManager::LogException(std::runtime_error("test exception"));
    throw std::runtime_error("test exception please ignore");
}

void AppUpdateFlexibleUpdate() {
    AppUpdateController::Instance()->FlexibleUpdate(false);
}

void AppUpdateImmediateUpdate() {
    AppUpdateController::Instance()->ImmediateUpdate();
}

void AppUpdateComplete2() {
    // Nothing is installed at this point: the toast receives the installation as a callback.
    Toast::OpenUpdate([] { return AppUpdateController::Instance()->InstallFlexibleUpdate(); });
}

void BannerTest() {
    IntroPopupList::Instance()->OpenBannerPopup("테스트 공지사항", "https://www.gostop.example/test/banner.png",
                                                "https://www.gostop.example/test/notice");
}

} // namespace

void IntroHelper::Install() {
    IntroScene::OnEachBoot([](QQuickItem* overlay) {
        // The panel is made in a release too, where SetLoginStatus hides it. Only the helper, and
        // with it these menu buttons, is left out.
        auto* panel = Host::Instantiate<IntroDebug>("IntroDebugView", overlay);
        if (!ZPH_Environment::isRelease())
            Host::Create<IntroHelper>(overlay)->SetIntroDebug(panel);
    });
}

// Each path is also the key by which the base class removes the button again, so paths should stay
// distinct. The menu hides after each of these actions, as none changes the default.
IntroHelper::Buttons IntroHelper::GetMethodEnumerator() {
    return {
        {{"IntroHelper/ReqLoginWithAnonymous"}, ReqLoginWithAnonymous},
        {{"IntroHelper/FetchUserInfo"}, FetchUserInfo},
        {{"IntroHelper/PlayBotScene"}, PlayBotScene},
        {{"IntroHelper/ShowMeTheMoney"}, ShowMeTheMoney},
        {{"IntroHelper/SignOut"}, SignOut},
        {{"IntroHelper/UserDelete"}, UserDelete},
        {{"IntroHelper/ForceCrash"}, ForceCrash},
        {{"IntroHelper/DebugMenuViewChange "}, [this] { ShowIntroDebug(); }},
        {{"IntroHelper/AppUpdate/FlexibleUpdate"}, AppUpdateFlexibleUpdate},
        {{"IntroHelper/AppUpdate/ImmediateUpdate"}, AppUpdateImmediateUpdate},
        {{"IntroHelper/AppUpdate/Complete_New"}, AppUpdateComplete2},
        {{"IntroHelper/BannerTest"}, BannerTest},
        {{"IntroHelper/iOS Version"}, [this] { iOSAppStoreVersionCheck(); }},
    };
}

// The QPointer becomes null when the panel is destroyed, and the action then does nothing.
void IntroHelper::ShowIntroDebug() const {
    if (m_introDebug)
        m_introDebug->setVisible(!m_introDebug->isVisible());
}

void IntroHelper::iOSAppStoreVersionCheck() {
    const std::string url = StoreLookup::Address();
    // The helper is the owner, so no answer is delivered after it has gone. The address is
    // captured by value because this function has returned by the time the answer comes.
    StoreLookup::GetJsonText(url, this, [url](bool success, const std::string& text) {
        if (success)
            Debug::LogVerb("[WWW] [True] - iOS Version :{}", text);
        else
            Debug::LogError("[WWW] :<color=white>Error Url ::{}</color>\n Result ::<color=red>{}</color>", url, text);
    });
}
