/*
 * Builds the table's part of the debug menu as a list of labels, each joined to an action.
 * GetMethodEnumerator puts the groups together in a fixed order. Most actions are free functions
 * or lambdas that reach the table through the singletons of its layers; those that wait for a task
 * or keep a view are members of the helper. The debug switch is held once per app behind
 * debugEnable, and ShowInGameDebugOnOff flips it and hands the new value to the displays.
 */
#include "devtools/table/InGameDebugHelper.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "Game/InGame/hud/RoomInfoLayer.h"
#include "Game/InGame/notices/NotiLayer.h"
#include "devtools/bridge/DebugMenuSummoner.h"
#include "devtools/table/CrashTests.h"
#include "devtools/table/InGameDebugLayer.h"
#include "devtools/table/TableSamples.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/store/UserDefault.h"
#include "framework/toast/Toast.h"
#include "host/scene/Scenes.h"
#include "host/scene/Templates.h"
#include "online/AppReviewManager.h"
#include "platform/AppStore.h"
#include "platform/Services.h"
#include "results/ResultLayer.h"
#include "results/mission/MissionLayer.h"
#include "services/ads/ADManager.h"
#include "services/ads/AppTrackingExtensions.h"

using Gostop::LOGLEVEL;
using Gostop::USER_PHASE;
using Platform::ReviewError;
using Buttons = Vosk::DebugMenuMono::Buttons;

namespace {

// A type of its own gives the switch its own slot in Host::PerApp. It is on until it is first
// flipped.
struct DebugSwitch {
    bool isOn = true;
};

// The layer is looked up at each press and not when the list is built, so a button works on the
// layer that exists at that moment. There has to be one by then.
InGameDebugLayer& Panels() {
    return *InGameDebugLayer::Instance();
}

MissionLayer& Missions() {
    return *MissionLayer::Instance();
}

NotiLayer& Notices() {
    return *NotiLayer::Instance();
}

void ReqNewGame() {
    Debug::LogVerb("패 초기화 클릭");
    ReqLogic::ReqNewGame();
}

void ReqCardTan() {
    Debug::LogVerb("탄 요청 클릭");
    // Deal throws when the sample file offers no deal, and in that case no request goes out.
    const TanData tan = TableSamples::Deal();
    Debug::LogVerb("탄 세팅 요청 {0} ", tan.Name);
    ReqLogic::ReqCardTan(tan.ToJsonCardList());
}

void ReqGameStart() {
    Debug::LogVerb("게임시작 클릭");
    ReqLogic::ReqGameStart();
}

// The three log levels have a function each, because a button's action takes no argument.
void SetLogLevel_Critical() {
    Debug::SetLogLevel(LOGLEVEL::CRITICAL);
}

void SetLogLevel_Debug() {
    Debug::SetLogLevel(LOGLEVEL::DEBUG);
}

void SetLogLevel_Verbose() {
    Debug::SetLogLevel(LOGLEVEL::VERBOSE);
}

void OpenCardAnimationList() {
    Panels().OpenCardAnimationMenu();
}

void OpenCardConst() {
    Panels().OpenCardConstMenu();
}

void ShowMissionTestThree() {
    // The body is built anew at each press, so every showing starts from a mission that is neither
    // won nor lost.
    Missions().UpdateMission(TableSamples::MissionOfThree());
}

void ShowMissionTestTwo() {
    Missions().UpdateMission(TableSamples::MissionOfTwo());
}

void MySuccessMissionTest() {
    Missions().MiniPopup().ShowMissionSuccess(USER_PHASE::MY);
}

void OtherSuccessMissionTest() {
    Missions().MiniPopup().ShowMissionSuccess(USER_PHASE::OTHER);
}

// Both layout buttons end here. Only the arrangement of the floor is set; the mission on show is
// not touched.
void SetFloorLayout(bool isMission) {
    DealerLayer::Instance()->AnimationController().subDeck().SetLayout(isMission);
}

void SubDeckLayoutMission() {
    SetFloorLayout(true);
}

void SubDeckLayoutNoMission() {
    SetFloorLayout(false);
}

void ClearMissionCount() {
    // The old count is logged first, because the next line overwrites it.
    Debug::Log("Mission count {0} => 0", UserDefault::GetLong(UserDefault::eKEY_LONG::MISSION_COUNT));
    UserDefault::SetLong(UserDefault::eKEY_LONG::MISSION_COUNT, 0);
    UserDefault::Save();
}

void OpenAsyncMyBBuckPopup() {
    Notices().OpenAsyncBBuckPopup(USER_PHASE::MY, 3, 500'000);
}

void OpenAsyncOtherBBuckPopup() {
    Notices().OpenAsyncBBuckPopup(USER_PHASE::OTHER, 2, 400'000);
}

void ShowDebugUserStatics() {
    Panels().OpenDebugUserStaticMenu();
}

// Opens the bot panel on its settings, whereas ShowBotDebug opens the same panel on the bot's
// details with the settings hidden.
void ShowBotMenu() {
    Panels().OpenBotDebugMenu();
}

void ShowBotDebug() {
    Panels().GetBotDebugMenu().OpenDebug(true);
}

void ShowDebugGPGS() {
    Panels().OpenGPGSDebugMenu();
}

void ShowEffect() {
    Panels().OpenEffectDebugMenu();
}

void ShowLocalUserInfo() {
    Debug::LogVerb("Show LocalCache : \n {0}",
                   UserDefault::GetString(UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_CACHE));
}

// Result is read only from a finished task. One that is still running counts as NoError, so in the
// log NoError can mean either success or no answer yet.
ReviewError ErrorSoFar(const Host::Task<ReviewError>& step) {
    return step.IsDone() ? step.Result() : ReviewError::NoError;
}

void ShowInterstitial() {
    // The call returns before the outcome is known; the callback gets it later and only logs it.
    ADManager::Instance()->Play_Interstitial(InterstitialModule::INTERSTITIAL_UNIT, [](AdResult result) {
        Debug::LogVerb(" 인터스티셜 테스트  ::{0}", result);
    });
}

void ShowRewardedVideo() {
    Vosk::Utill::AppTrackingExtensions::Play_RewardedVideo(
        RewardedVideoModule::REWARDED_VIDEO_UNIT_ALLIN, "lose_bankrupt", std::nullopt,
        [](AdResult result, double amount) { Debug::LogVerb(" 광고 테스트  ::{0} - {1}", result, amount); });
}

void ShowInGameDebugOnOff() {
    // A reference to the app-wide flag and not a copy, so the flip is what debugEnable gives from
    // now on. The room info, the money score of both users and the menu's button are then told the
    // new value one by one, and a further display that should follow the switch has to be added
    // here.
    bool& isOn = InGameDebugHelper::debugEnable();
    isOn = !isOn;
    RoomInfoLayer::Instance()->SetDebugEnable(isOn);
    for (const USER_PHASE user : Gostop::kBothUsers)
        DealerLayer::Instance()->UI().MoneyScore(user).SetDebugEnable(isOn);
    DebugMenuSummoner::SetButtonShown(isOn);
}

void ToastTest() {
    Toast::Open("게임계정과 다른계정으로 로그인하여 Test Play게임서비스 연결을 해제합니다.");
}

void Temporary_Error() {
    GlobalPopup::Temporary_Error("");
}

void MessageBox() {
    GlobalPopup::MessageBox("email signIn failed");
}

void ConnectionFail() {
    GlobalPopup::ConnectionFail([](POPUP_BUTTON_TYPE pressed, Popup*) {
        Debug::LogVerb("ConnectionFail. {0}", pressed);
        return true;
    });
}

Buttons GameButtons() {
    return {
        {{"Ingame/패 초기화"}, ReqNewGame},
        {{"Ingame/파일 탄 요청"}, ReqCardTan},
        {{"Ingame/게임 시작"}, ReqGameStart},
        {{"Ingame/로그레벨 : Critical"}, SetLogLevel_Critical},
        {{"Ingame/로그레벨 : Debug"}, SetLogLevel_Debug},
        {{"Ingame/로그레벨 : Verbose"}, SetLogLevel_Verbose},
        {{"CardAnimation/AnimationList"}, OpenCardAnimationList},
        {{"CardAnimation/CardConst"}, OpenCardConst},
    };
}

Buttons NoticeButtons() {
    using enum Gostop::CARD_INDEX;
    // The four M1 cards make the set of four that the four-card and shake popups ask for. They are
    // locals, gone by the time a button is pressed, so the lambdas that use them capture by value.
    const Gostop::Card a(M1_CAP), b(M1_TEE_HONG), c(M1_PEE1), d(M1_PEE2);
    return {
        {{"Noti/먹을 패 선택 팝업"}, [=] { Notices().OpenAsyncChoiceEatPopup(Gostop::Card(M11_CAP), b); }},
        {{"Noti/먹을 패 선택 중 표시 팝업"}, [] { Notices().OpenAsyncChoiceEatWaitPopup(); }},
        {{"Noti/총통 선택 팝업"}, [=] { Notices().OpenAsyncChoiceFourCardPopup(a.Index, b.Index, c.Index, d.Index); }},
        {{"Noti/상대가 총통 선택 팝업"},
         [=] { Notices().OpenAsyncOtherFourCardPopup(a.Index, b.Index, c.Index, d.Index); }},
        {{"Noti/바닥 총통 팝업"}, [] { Notices().OpenAsyncSubFourCardPopup(); }},
        {{"Noti/둘다 총통 팝업"}, [] { Notices().OpenAsyncBothFourCardPopup(); }},
        {{"Noti/국진열끗 이동 선택 팝업"}, [] { Notices().OpenGukjinMovePopup(true); }},
        {{"Noti/국진열끗 이동 선택 중 표시 팝업"}, [] { Notices().OpenAsyncGukjinMoveWaitPopup(); }},
        {{"Noti/흔들기 선택 팝업"}, [=] { Notices().OpenAsyncAskShakePopup(a, b, c, d); }},
        {{"Noti/흔들기 알림 팝업"}, [=] { Notices().OpenAsnycShakNotiPopup(USER_PHASE::MY, a, b, c, d); }},
        {{"Noti/고스톱 팝업"}, [] { Notices().OpenGostopPopup(1'000'000, 3, true); }},
        {{"Noti/고스톱 선택중 알림 팝업"}, [] { Notices().OpenAsyncGostopWaitPopup(1'000'000); }},
        {{"Noti/내 뻑 알림 팝업"}, OpenAsyncMyBBuckPopup},
        {{"Noti/상대 뻑 알림 팝업"}, OpenAsyncOtherBBuckPopup},
        {{"Noti/미션 성공 팝업"}, [] { Notices().OpenAsyncMissionSuccessPopup(USER_PHASE::OTHER, 400'000); }},
    };
}

Buttons DialogButtons() {
    return {
        {{"Popup&Toast/ToastTest"}, ToastTest},
        {{"Popup&Toast/Temporary_Error"}, Temporary_Error},
        {{"Popup&Toast/MessageBox"}, MessageBox},
        {{"Popup&Toast/ConnectionFail"}, ConnectionFail},
    };
}

// These are handed over as plain functions, so a press sets off the failure at once, without a
// question first.
Buttons CrashButtons() {
    return {
        {{"FirebaseTest/ForceCrash"}, CrashTests::ForceCrash},
        {{"FirebaseTest/ForceAndroidCrash"}, CrashTests::CrashOnAndroid},
        {{"FirebaseTest/ForceCrash_Abort"}, CrashTests::ForceCrash_Abort},
        {{"FirebaseTest/ForceCrash_AccessViolation"}, CrashTests::ForceCrash_AccessViolation},
        {{"FirebaseTest/ForceCrash_FatalError"}, CrashTests::ForceCrash_FatalError},
        {{"FirebaseTest/ForceCrash_RuntimeAbort"}, CrashTests::ForceCrash_RuntimeAbort},
        {{"FirebaseTest/ForceCrash_PureVirtualFunction"}, CrashTests::ForceCrash_PureVirtualFunction},
    };
}

} // namespace

// Given by reference so that the caller can change the stored value as well as read it.
bool& InGameDebugHelper::debugEnable() {
    return Host::PerApp<DebugSwitch>().isOn;
}

Buttons InGameDebugHelper::GetMethodEnumerator() {
    Buttons all;
    // The order of the groups is the order of the list. Labels that begin with "Ingame/" come from
    // three of them, the game, inspection and effect buttons, and so do not stand next to each
    // other in it. The elements of the braced list are const, which is why the buttons are copied
    // and not moved.
    for (const Buttons& group : {GameButtons(), MissionButtons(), NoticeButtons(), InspectionButtons(), DialogButtons(),
                                 CrashButtons(), EffectButtons()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// The lambda around FailMissionTest drops the task it returns, so the press does not wait for the
// end of it. As it captures this, the buttons must not be used once the helper is gone. The same
// holds for the member actions among the inspection and effect buttons.
Buttons InGameDebugHelper::MissionButtons() {
    return {
        {{"Mission/ShowTest_3장"}, ShowMissionTestThree},
        {{"Mission/ShowTest_2장"}, ShowMissionTestTwo},
        {{"Mission/FailTest"}, [this] { FailMissionTest(); }},
        {{"Mission/MySuccessTest"}, MySuccessMissionTest},
        {{"Mission/OtherSuccessTest"}, OtherSuccessMissionTest},
        {{"Mission/SubDeckLayoutMission"}, SubDeckLayoutMission},
        {{"Mission/SubDeckLayoutNoMission"}, SubDeckLayoutNoMission},
        {{"Mission/ClearMissionCount"}, ClearMissionCount},
    };
}

Buttons InGameDebugHelper::InspectionButtons() {
    return {
        {{"Ingame/유저 통계정보"}, ShowDebugUserStatics},
        {{"Ingame/캐시된 유저정보"}, ShowLocalUserInfo},
        {{"Ingame/봇 레벨변경"}, ShowBotMenu},
        {{"Ingame/봇 디버깅정보"}, ShowBotDebug},
        {{"Ingame/GPGS 정보"}, ShowDebugGPGS},
        {{"Ingame/리뷰 테스트-1"}, [this] { ShowReviewTest(); }},
        {{"Ingame/리뷰 테스트-2"}, [this] { ShowReviewTest2Async(); }},
        {{"Ingame/광고/인터스티셜"}, ShowInterstitial},
        {{"Ingame/광고/리워드"}, ShowRewardedVideo},
        {{"Ingame/프로파일러"}, [this] { ShowProfiling(); }},
        {{"Ingame/디버깅OnOff"}, ShowInGameDebugOnOff},
    };
}

Buttons InGameDebugHelper::EffectButtons() {
    return {
        {{"Ingame/레벨업이펙트"}, [this] { ShowInGameLevelUpEffect(); }},
        {{"Effect Debug"}, ShowEffect},
    };
}

Host::Task<> InGameDebugHelper::FailMissionTest() {
    // Clearing waits until the closing animation has ended; done first, it would clear the
    // missions while the popup is still on its way out.
    co_await Missions().MiniPopup().CloseAnimation();
    Missions().Clear();
}

// Goes straight to the store's review flow in two steps, request and launch, and the second is
// tried only if the first ended without an error. ShowReviewTest2Async takes the way through the
// game's own question instead.
Host::Task<> InGameDebugHelper::ShowReviewTest() {
    Debug::LogVerb("리뷰 테스트");
    const auto store = Platform::Services::Get().storeReview;
    const auto request = store->RequestReviewFlow();
    // Logged before the wait, so it tells only whether the request failed on the spot. The error
    // that decides is the one awaited below.
    Debug::LogVerb("리뷰 팝업 테스트 -1 ::{0}", ErrorSoFar(request));
    if (co_await request != ReviewError::NoError)
        co_return;
    const auto launch = store->LaunchReviewFlow();
    Debug::LogVerb("리뷰 팝업 테스트 -2 ::{0}", ErrorSoFar(launch));
    co_await launch;
}

Host::Task<> InGameDebugHelper::ShowReviewTest2Async() {
    Debug::LogVerb("리뷰 테스트");
    // The store's review is asked for only after a yes in the game's popup; a no ends the test
    // here.
    const bool wantsToReview = co_await InGamePopupList::Instance()->OpenReviewPopup();
    Debug::LogVerb("리뷰 테스트  appReviewFlag : {0} ", wantsToReview);
    if (wantsToReview)
        AppReviewManager::Instance()->ShowAppReview();
}

Host::Task<> InGameDebugHelper::ShowInGameLevelUpEffect() {
    // The notification has to come after the effect. Sent earlier, it would have the panel drawn
    // from the user's data only for the effect to draw over it.
    co_await ResultLayer::Instance()->LevelUpEffect();
    // The effect has put the next opponent on the panel.
    GameData::UserInfo().NotifyChanged();
}

void InGameDebugHelper::ShowProfiling() {
    // The first press creates the view and later ones show or hide it. The QPointer turns null
    // when the view is destroyed, for instance along with its scene, so the next press builds a
    // new one and does not touch a dead item.
    if (m_profilerDebugMenu)
        m_profilerDebugMenu->setVisible(!m_profilerDebugMenu->isVisible());
    else
        m_profilerDebugMenu = Host::Instantiate("ProfilingDebugMenuView", Host::Scenes::Active());
}
