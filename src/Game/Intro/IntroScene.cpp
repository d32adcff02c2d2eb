#include "Game/Intro/IntroScene.h"

#include "Game/Bot/BalanceTanManager.h"
#include "Game/Data/DataSnapshotExtesion.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/UnbookedResult.h"
#include "Game/Intro/IntroPopupList.h"
#include "Game/Intro/IntroSignIn.h"
#include "engine/Enum.h"
#include "framework/assets/SceneUtil.h"
#include "framework/assets/SpriteAtlasLoader.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/log/LogManager.h"
#include "framework/popup/BackKeyController.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/sound/GlobalSoundList.h"
#include "framework/store/UserDefault.h"
#include "framework/toast/Toast.h"
#include "host/scene/Templates.h"
#include "online/FirebaseManager.h"
#include "online/LoggedTask.h"
#include "online/OwnDataFailure.h"
#include "online/ServiceTimeLimit.h"
#include "online/VoskFirebaseException.h"
#include "online/games/GooglePlayGameService.h"
#include "online/games/SocialManager.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AppTrackingAppsflyer.h"
#include "services/analytics/AppTrackingFirebaseAnalytics.h"
#include "services/native/NativeManager.h"
#include "services/update/AppUpdateController.h"

#include <optional>
#include <type_traits>

using Platform::DataSnapshot;

REGISTER_COMPONENT(IntroScene);

namespace {

struct Attachments : std::vector<std::function<void(QQuickItem*)>> {};

FirebaseManager& Cloud() {
    return *FirebaseManager::Instance();
}

// The boot waits on the services through these two: a long wait shows the loading dialog, over which the back key
// offers to quit. A wait made of several calls, or one that may ask the player to pick an account for as long as they
// like, gives each of its calls its own time limit.
template <class T>
Host::Task<T> AwaitedInParts(Host::Task<T> wait, double patienceSeconds = PatientNLP::kPatienceSeconds) {
    const PatientNLP loading(patienceSeconds, PatientNLP::Run::Alone, BackKeyType::OverAppExit);
    co_return co_await wait;
}

// One call, which counts as failed once it has had its time.
template <class T>
Host::Task<T> Awaited(Host::Task<T> call) {
    return AwaitedInParts(WithinTimeLimit(std::move(call)));
}

Host::Task<DataSnapshot> ServiceInfo(std::string child) {
    co_return (co_await Awaited(Cloud().ReqServiceInfo(std::move(child)))).value_or(DataSnapshot());
}

// The cloud's failures have codes. Any other speaks for itself, as when it names a damaged file.
std::string ViewCodeOf(const std::exception& failure) {
    const bool isClouds = dynamic_cast<const Platform::CloudError*>(&failure) ||
                          dynamic_cast<const Platform::CallCancelled*>(&failure) ||
                          dynamic_cast<const VoskFirebaseException*>(&failure);
    return isClouds ? VoskFirebaseException::From(std::current_exception()).ViewMessage : failure.what();
}

void LoadShippedData() {
    GameData::Init();
    Debug::LogDebug("[Intro] 임시 업적/리더보드 로드");
    GooglePlayGameService::Instance().LoadGooglePlayGameService();
    Debug::LogDebug("[Intro] 임시 탄데이터 로드");
    BalanceTanManager::Instance()->LoadLocalTanData();
}

void StartServices() {
    AppTrackingFirebaseAnalytics::Instance().Initialize();
    AppTrackingAppsflyer::Instance().Initialize();
    SocialManager::Instance()->Init();
}

bool HasRunBefore() {
    return UserDefault::GetBool(UserDefault::eKEY_BOOL::HAVE_ALREADY_RUN);
}

// A returning player may have switched the sound off, and their settings are known only once the cloud knows them.
void StartMusicAsSet() {
    GameData::SettingData().Load();
    GlobalSoundList::PlayIntroBGM();
}

void NoteFirstRun() {
    if (HasRunBefore())
        return;
    UserDefault::SetBool(UserDefault::eKEY_BOOL::HAVE_ALREADY_RUN, true);
    UserDefault::Save();
    GameData::AppTrackingEventPublisher().PublishIntroFirstAction();
}

// The step's dialog shows the text; its button runs the step again.
void Require(bool holds, const std::string& text) {
    if (!holds)
        throw std::runtime_error(text);
}

std::string FetchFailureText(FirebaseError error) {
    return fmt::format("유저 정보를 받지 못했습니다.\n error code {0}", error);
}

AppUpdateType UpdateDueFor(const DataSnapshot& appVersion) {
    const BuildVersion published(FirebaseUtils::GetString(appVersion));
    if (!published.IsValid()) {
        Debug::LogWarn("appVersion is not a version : [{}]", appVersion.GetRawJsonValue());
        return AppUpdateType::NONE;
    }
    GameData::ServiceData().AppUpdateVersion = published;
    const AppUpdateType update = ZPH_Environment::CheckNewAppVersion(published);
    Debug::LogDebug("앱 버전 체크 AppUpdateType : {0} current :{1}, update :{2}", update,
                    ZPH_Environment::Version.VersionString(), published.VersionString());
    return update;
}

} // namespace

void IntroScene::OnEachBoot(std::function<void(QQuickItem*)> attach) {
    Host::PerApp<Attachments>().push_back(std::move(attach));
}

void IntroScene::GotoIngame() {
    GlobalSoundList::StopIntroBGM();
    GameData::AppTrackingEventPublisher().PublishIntroLoadingStart();
    if (IntroScene* boot = Instance())
        boot->LoadTable();
}

// A table that cannot be made leaves the boot screen as it was, with the error dialog; its button makes the table
// afresh. Once the table stands, the boot scene and this wait are gone.
Host::Task<> IntroScene::LoadTable() {
    for (;;) {
        std::string viewCode;
        try {
            co_await Vosk::Utill::SceneUtil::LoadInGameScene();
            co_return;
        } catch (const std::exception& failure) {
            Debug::LogError("The table could not be made: {0}", failure.what());
            viewCode = ViewCodeOf(failure);
        }
        co_await UntilAnswered(GlobalPopup::AsyncTemporary_Error(viewCode));
    }
}

void IntroScene::OnCreate() {
    m_googleLogin->OnClick(this, [this] { OnClickGoogleLogin(); });
    m_guestLogin->OnClick(this, [this] { OnClickGuestLogin(); });
}

void IntroScene::OnStart() {
    Boot();
}

void IntroScene::SetState(STATE_INTRO state) {
    m_state = state;
    Debug::LogVerb("[Intro] State :<color=yellow>{0}</color>", state);
    m_introContents->SetState(state);
}

void IntroScene::ReportLoginStatus() {
    Q_EMIT loginStatusChanged(Cloud().user.has_value());
}

void IntroScene::ReportFetchFailure(FirebaseError error) {
    GlobalPopup::MessageBox(FetchFailureText(error));
    Q_EMIT loginStatusChanged(false);
}

Host::Task<> IntroScene::Boot() {
    try {
        PrepareProcess();
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
        GlobalPopup::Temporary_Error(ViewCodeOf(failure));
        co_return;
    }
    co_await RunSteps();
}

// The service may come back at any moment, so the player can always try again. A failure of the game's own data would
// come back at every try: it is logged, `setAside` puts the data that may cause it out of the way, and the step runs
// once more; should it fail so again, the boot goes on without it.
template <class Answer>
Host::Task<Answer> IntroScene::Retried(Host::Task<Answer> (IntroScene::*step)(), void (*setAside)()) {
    for (int ownFailures = 0;;) {
        std::optional<std::string> viewCode;
        try {
            co_return co_await (this->*step)();
        } catch (const std::exception& failure) {
            if (IsOwnDataFailure(failure)) {
                Debug::LogError("The boot failed at {0} on the game's own data: {1}", m_state, failure.what());
                ++ownFailures;
            } else {
                Debug::LogException(failure);
                viewCode = ViewCodeOf(failure);
            }
        }
        if (viewCode) {
            co_await UntilAnswered(GlobalPopup::AsyncTemporary_Error(*viewCode));
            continue;
        }
        if (setAside)
            setAside();
        if (ownFailures < 2)
            continue;
        if constexpr (std::is_void_v<Answer>)
            co_return;
        else
            co_return true;
    }
}

// The back key offers to quit, as it does wherever nothing else claims it, and leaves the dialog where it is.
Host::Task<> IntroScene::UntilAnswered(Host::Task<bool> dialog) {
    BackKeyController::Instance().RegistBackKey(BackKeyPrefabType::Layer, BackKeyType::OverAppExit, this);
    co_await Host::Settled(dialog);
    BackKeyController::Instance().UnRegistBackKey(this);
}

void IntroScene::PrepareProcess() {
    LogManager::BeginOrReset();
    Debug::SetLogLevel(ZPH_Environment::GetLogLevel());
    Debug::Log("LogLevel : {0}", Debug::LogLevel());
    for (const auto& attach : Host::PerApp<Attachments>())
        attach(m_overlay);
    SpriteAtlasLoader::Instance()->Preload();
    // The table is compiled on another thread while the boot waits.
    for (const char* table : {"InGameUI", "Settings/SettingLayerView", "CardView"})
        Host::Preload(table);
    if (!HasRunBefore())
        GlobalSoundList::PlayIntroBGM();
    Debug::LogVerb("인트로 Start INTRO_STATE: {0}/ Intro Start", m_state);
    Q_EMIT loginStatusChanged(false);
}

Host::Task<> IntroScene::RunSteps() {
    if (!co_await Retried(&IntroScene::Initialize) || !co_await Retried(&IntroScene::CheckMaintainanceBanner) ||
        !co_await Retried(&IntroScene::CheckVersion))
        co_return;
    // The game can do without the cloud's configuration and without the banner.
    co_await Succeeds(CheckDataVersion());
    co_await Retried(&IntroScene::SetPolicyTerms);
    co_await SignIn();
    co_await Succeeds(CheckBannerPopup());
    Finish();
}

Host::Task<> IntroScene::SignIn() {
    co_await Retried(&IntroScene::SetLoginProcess);
    co_await Retried(&IntroScene::LoadRecord, [] { UnbookedResult::SetAside("the boot could not read the record"); });
    co_await Retried(&IntroScene::SetSyncLocalPolicyTerms);
}

void IntroScene::ReturnToSignIn() {
    ReportLoginStatus();
    if (m_state == STATE_INTRO::PLAY_INGAME && !Cloud().user)
        SignInAgain();
}

// The sign-out forgot the consent to the terms with the player, so the next one agrees to them first, as after a
// restart.
Host::Task<> IntroScene::SignInAgain() {
    co_await Retried(&IntroScene::SetPolicyTerms);
    co_await SignIn();
    Finish();
}

void IntroScene::Finish() {
    ADManager::Instance()->Interstitial_Preload();
    ADManager::Instance()->RewardedVideo_Preload();
    SetState(STATE_INTRO::PLAY_INGAME);
    Debug::LogDebug("인트로 처리 완료 / Intro Complete.");
    ReportLoginStatus();
    if (ZPH_Environment::isRelease())
        GotoIngame();
}

Host::Task<bool> IntroScene::Initialize() {
    SetState(STATE_INTRO::INIT);
    if (!m_hasLoadedData) {
        LoadShippedData();
        m_hasLoadedData = true;
    }
    const FirebaseError check = co_await Awaited(Cloud().CheckDependencies());
    Require(check == FirebaseError::NoError, fmt::format("Api Check dependency error {0}", check));
    if (!m_hasStartedServices) {
        StartServices();
        m_hasStartedServices = true;
    }

    Debug::LogDebug("앱 초기화 / FirebaseManager.Instance.Init");
    const Platform::CloudAppOptions options = FirebaseManager::StartOptions();
    const FirebaseError result =
        co_await AwaitedInParts(Cloud().Init(options), PatientNLP::kPatienceSeconds + FirebaseManager::kConnectSeconds);
    Debug::LogDebug("FirebaseManager Init : {0}", result);
    if (result == FirebaseError::NetworkError) {
        co_await GlobalPopup::FirstConnectionFail();
        co_return false;
    }
    Debug::LogDebug("앱 초기화 / FirebaseManager RDB Path ::<color=red> {0} </color> Result : {1}", options.DatabaseUrl,
                    result);
    Require(result == FirebaseError::NoError, fmt::format("Api Init Error {0}", result));

    StartMusicAsSet();
    NoteFirstRun();
    Debug::LogDebug("앱 초기화 완료");
    co_return true;
}

Host::Task<bool> IntroScene::CheckMaintainanceBanner() {
    SetState(STATE_INTRO::MAINTAINANCE_BANNER);
    MaintainanceData& notice = GameData::ServiceData().MaintainanceData;
    notice.ParseSnapshot(co_await ServiceInfo("maintainanceBanner"));
    if (!notice.Active)
        co_return true;
    co_await IntroPopupList::Instance()->OpenMaintenancePopup({notice.Message, notice.Date, notice.Start, notice.End});
    co_return false;
}

Host::Task<bool> IntroScene::CheckVersion() {
    SetState(STATE_INTRO::CHECK_VERSION);
    const AppUpdateType update = UpdateDueFor(co_await ServiceInfo("appVersion"));
    // The store's check is a wait on a service; its screens and the update dialogs ask the player.
    if (update == AppUpdateType::MAJOR_UPDATE)
        co_await AwaitedInParts(AppUpdateController::Instance()->ImmediateUpdate());
    else if (update == AppUpdateType::MINOR_UPDATE)
        co_await AwaitedInParts(AppUpdateController::Instance()->FlexibleUpdate(false));
    const bool goesOn = update != AppUpdateType::MAJOR_UPDATE;
    Debug::LogDebug("[GoogleAppUpdate] 결과  :{0} ", goesOn);
    co_return goesOn;
}

Host::Task<> IntroScene::CheckDataVersion() {
    SetState(STATE_INTRO::CHECK_DATA_VERSION);
    const std::int64_t published = FirebaseUtils::GetLong(co_await ServiceInfo("dataVersion"));
    const GameServiceData& configuration = GameData::ServiceData();
    Debug::LogDebug("데이터 버전 체크 current : {0} // server : {1}", configuration.DataVersion, published);
    // A configuration of a later version is meant for a later app.
    if (configuration.DataVersion < published) {
        Debug::LogDebug("로컬 서비스 데이터 사용");
        co_return;
    }
    Debug::LogDebug("서비스 데이터 업데이트");
    const FirebaseError error = co_await Awaited(Cloud().GetRemoteServicesData());
    Debug::LogDebug("FirebaseManager - GetRemoteServicesData Next :: {0}",
                    configuration.AppUpdateVersion.VersionString());
    if (error != FirebaseError::NoError)
        Debug::LogError("PostLogin. GetRemoteServicesData Fail. error: {0}", error);
}

Host::Task<> IntroScene::SetPolicyTerms() {
    SetState(STATE_INTRO::POLICY_TERMS);
    const std::string consent =
        (co_await Awaited(Cloud().ReqUserInfo("policyTerms"))).value_or(DataSnapshot()).GetRawJsonValue();
    Debug::LogDebug("정책약관 확인 단계 policyTerms: {0} push: {1}\n value : {2}", GameData::UserInfo().policyTerms,
                    GameData::UserInfo().pushNotificationEnabled, consent);
    if (!consent.empty() && consent != "false")
        co_return;

    LocalPolicyTermsData& local = GameData::localPolicyTermsData();
    // Players of the earlier installation have agreed there.
    if (IntroSignIn::CocosLocalDataExist()) {
        local.SetLocalPolicyTerms(true);
        co_return;
    }
    co_await IntroPopupList::Instance()->OpenPolicyTermsPopup(local.LocalPolicyTerms(),
                                                              local.LocalPushNotificationEnabled());
    GameData::AppTrackingEventPublisher().Publish(AppTrackingEventType::intro__terms_agree);
    if (!ZPH_Environment::isBirch())
        Toast::OpenPushNotication(local.LocalPushNotificationEnabled());
}

Host::Task<> IntroScene::SetLoginProcess() {
    SetState(STATE_INTRO::LOGIN_PROCESS);
    Debug::LogDebug("로그인 단계 {0} / SetLogicProcess", Cloud().user.has_value());
    if (!Cloud().user)
        co_await AwaitedInParts(IntroSignIn::AsEarlierUser(Tasks()));
    if (Cloud().user)
        co_return;

    Debug::LogDebug("로그인 실패");
    m_introContents->ShowLogin(true);
    ReportLoginStatus();
    co_await m_loginUiTaskCompletion.emplace().GetTask();
}

void IntroScene::OnClickGoogleLogin() {
    TryLogin("OnClickGoogleLogin", &IntroSignIn::WithGoogle);
}

void IntroScene::OnClickGuestLogin() {
    TryLogin("OnClickGuestLogin", &IntroSignIn::AsGuest);
}

// After a failure the panel stays, for another try.
Host::Task<> IntroScene::TryLogin(std::string_view button, Host::Task<bool> (*signIn)(Host::TaskScope&)) {
    Debug::Assert(m_loginUiTaskCompletion.has_value(), "the boot is not waiting for a sign-in");
    Debug::LogVerb(button);
    if (!NativeManager::isNetworkConnected(true)) {
        GlobalPopup::ConnectionFail([](POPUP_BUTTON_TYPE, Popup*) { return true; });
        co_return;
    }
    const EasyNLP loading(BackKeyType::OverAppExit);
    const bool isSignedIn = co_await signIn(Tasks());
    ReportLoginStatus();
    if (isSignedIn)
        std::exchange(m_loginUiTaskCompletion, std::nullopt)->Complete(true);
}

Host::Task<> IntroScene::LoadRecord() {
    for (FirebaseError error; (error = co_await PostLogin()) != FirebaseError::NoError;) {
        Q_EMIT loginStatusChanged(false);
        co_await UntilAnswered(GlobalPopup::AsyncMessageBox(FetchFailureText(error)));
    }
}

Host::Task<FirebaseError> IntroScene::PostLogin() {
    Debug::LogVerb("#POSTLOGIN :: {0}", SocialManager::Instance()->IsSupported());
    SetState(STATE_INTRO::USER_INFO);
    // A game that the app did not live to book counts first, as play of the record that it was played from, so that
    // the comparison with the cloud's copy sees it.
    const bool hasBooked = UnbookedResult::BookNow(true);
    const FirebaseError fetched = co_await AwaitedInParts(Cloud().FetchUserInfo("login"));
    if (fetched != FirebaseError::NoError)
        Debug::LogError("PostLogin. FetchUserInfo Fail. error: {0}", fetched);
    const bool needsCommit = co_await AwaitedInParts(IntroSignIn::ResumeGamesService(Tasks())) || hasBooked;
    // After a failed fetch the live record is not the player's.
    if (needsCommit && fetched == FirebaseError::NoError)
        co_await AwaitedInParts(Cloud().CommitIfUserInfo("login_post"));
    Debug::LogDebug("유저 정보 받기 단계 {0} {1}/ PostLogin", fetched, GameData::UserInfo().ToDebugString());
    co_return fetched;
}

Host::Task<> IntroScene::SetSyncLocalPolicyTerms() {
    co_await AwaitedInParts(Cloud().GetSyncPolicyTerms());
}

Host::Task<> IntroScene::CheckBannerPopup() {
    Debug::LogVerb("CheckBannerPopup");
    SetState(STATE_INTRO::NOTICE_BANNER);
    const DataSnapshot node = co_await ServiceInfo("noticeBanner");
    if (node.ChildrenCount() == 0) {
        Debug::LogVerb("CheckBannerPopup banner data is empty");
        co_return;
    }
    NoticeBannerData& banner = GameData::ServiceData().NoticeBannerData;
    banner.ParseSnapshot(node);
    if (banner.CheckDue())
        co_await IntroPopupList::Instance()->OpenBannerPopup(banner.Title, banner.ImageURL, banner.LinkURL);
}
