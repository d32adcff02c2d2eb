// The menu's account link, first to a Google account and then to the games service, and that service's screens.
#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "Game/InGame/skins/InGameSkinManager.h"
#include "Game/Settings/SettingLayer.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/util/CommonUtill.h"
#include "framework/util/FlagText.h"
#include "online/FirebaseManager.h"
#include "online/ServiceTimeLimit.h"
#include "online/VoskFirebaseException.h"
#include "online/games/GooglePlayGameService.h"
#include "online/games/SocialManager.h"
#include "online/signin/GoogleAuth.h"

namespace {

constexpr const char* kAnalyticsLocation = "menu";

FirebaseUser CloudUser() {
    return FirebaseManager::Instance()->user.value_or(FirebaseUser{});
}

void TraceGoogle(int step, std::string_view failure = {}) {
    Debug::LogVerb("[SettingLayer] OnFirebaseLogin #{} {}", step, failure);
}

void TraceSocial(int step, std::string_view failure = {}) {
    Debug::LogVerb("[SettingLayer] OnSocialLogin #{} {}", step, failure);
}

// Logs why the Google link failed and gives what the player is shown; nothing when the player backed out.
std::optional<std::string> ReportGoogleFailure(const std::exception& failure) {
    std::string shown = failure.what();
    if (const auto* signIn = dynamic_cast<const GoogleAuthException*>(&failure)) {
        TraceGoogle(6, "GoogleAuthException");
        if (signIn->IsContains(Platform::SignInStatus::Canceled)) {
            Debug::LogDebug(failure.what());
            return std::nullopt;
        }
        shown = signIn->ViewMessage;
    } else if (const auto* cloud = dynamic_cast<const VoskFirebaseException*>(&failure)) {
        TraceGoogle(7, "VoskFirebaseException");
        // So that the next attempt asks for the account again.
        if (GoogleAuth::Instance().IsAuthenticated())
            GoogleAuth::Instance().SignOut();
        shown = cloud->ViewMessage;
    } else {
        TraceGoogle(8, "Exception");
    }
    Debug::LogError(failure.what());
    return shown;
}

SocialException ReportSocialFailure(const std::exception& failure) {
    const auto* social = dynamic_cast<const SocialException*>(&failure);
    TraceSocial(5, social ? "SocialException" : "Exception");
    if (social && social->ErrorCode == SocialError::Canceled)
        Debug::LogDebug(failure.what());
    else
        Debug::LogError(failure.what());
    return social ? *social : SocialException(SocialError::Unknown);
}

// The device stores settings by user, and a link may switch to another: what the player sees now stays in force.
void KeepSettingsForNewUser() {
    GameData::SettingData().Save();
    RecordUserInfo::SetSkinType(InGameSkinManager::Instance()->GetSkinType());
}

// A player who signs out on one of the games service's screens leaves the account altogether.
void ReportScreenFailure(const SocialException& failure) {
    Debug::LogError(failure.what());
    if (failure.ErrorCode != SocialError::NotAuthenticated)
        return GlobalPopup::Temporary_Error(failure.ViewMessage);
    InGamePopupList::Instance()->OpenLogoutPopup([](POPUP_BUTTON_TYPE, Popup*) {
        FirebaseManager::Instance()->SignOut();
        Vosk::Utill::CommonUtill::ApplicationQuit();
        return true;
    });
}

} // namespace

Host::Task<> SettingLayer::OnAccountLink() {
    const bool wasGuest = CloudUser().IsAnonymous;
    const Host::Task<> both = SocialLoginAfter(OnFirebaseLogin());
    co_await Host::Settled(both);
    LoadSetting();
    // The guest is linked even where what follows the link failed, as the record's merge, and the player is told so.
    if (const std::optional<FirebaseUser> now = FirebaseManager::Instance()->user; wasGuest && now && !now->IsAnonymous)
        co_await GlobalPopup::AsyncMessageBox(now->Email + " 으로\n계정연동이 완료되었습니다.");
    co_await both;
}

Host::Task<> SettingLayer::SocialLoginAfter(Host::Task<bool> firebaseLogin) {
    co_await firebaseLogin;
    co_await OnSocialLogin();
}

Host::Task<bool> SettingLayer::OnFirebaseLogin() {
    TraceGoogle(0);
    if (!CloudUser().IsAnonymous)
        co_return false;
    const EasyNLP loading;
    const Host::Task<> link = LinkGoogleAccount();
    std::optional<std::string> error;
    try {
        co_await link;
        co_return true;
    } catch (const std::exception& failure) {
        error = ReportGoogleFailure(failure);
    }
    if (error) {
        co_await GlobalPopup::AsyncTemporary_Error(*error);
        co_await link; // Passes the failure on.
    }
    co_return false;
}

Host::Task<> SettingLayer::LinkGoogleAccount() {
    const AppTrackingEventPublisher& analytics = GameData::AppTrackingEventPublisher();
    TraceGoogle(1);
    analytics.PublishGoogleLoginImp(kAnalyticsLocation, CloudUser().UserId);
    const std::string idToken = co_await GoogleAuth::Instance().SignInForIdToken();

    TraceGoogle(2);
    // A link that lands after its limit joins the same account, which a second attempt asks for again harmlessly, or
    // gives way to the account that the player has linked since.
    const std::optional<FirebaseUser> linked =
        co_await WithinTimeLimit(FirebaseManager::Instance()->ReqLinkWithGoogle(idToken));
    if (!linked) {
        Debug::LogError("[SettingLayer] Unkown error");
        throw VoskFirebaseException(FirebaseError::Unknown);
    }
    KeepSettingsForNewUser();
    analytics.PublishGoogleLoginSuccess(kAnalyticsLocation, linked->UserId);
    analytics.PublishIntroRegister();

    TraceGoogle(3);
    // Made of reads and writes that each have a limit of their own, and of the player's choice, which has none.
    const RecordResult merge = co_await FirebaseManager::Instance()->MergeUserInfo(*linked, "menu_link");
    if (merge.resolve == ResolveConflict::UseRemote)
        OnRecordReplaced();

    TraceGoogle(4);
    LoadAccountSetting();
    Debug::LogDebug(GameData::UserInfo().ToJson());
    if (merge.error != FirebaseError::NoError)
        throw VoskFirebaseException(merge.error);
    TraceGoogle(5);
}

void SettingLayer::OnRecordReplaced() {
    m_accountLink = true;
    // That game is played for the former record's money, which its result would write over this record's.
    FromLogic::Instance()->HaltGame();
    // The table may have closed the menu meanwhile, and then no closing is left to wait for.
    if (!m_popup->isVisible())
        ClosePopup();
}

Host::Task<bool> SettingLayer::OnSocialLogin() {
    TraceSocial(0);
    if (CloudUser().IsAnonymous || SocialManager::Instance()->IsAuthenticated())
        co_return false;
    const EasyNLP loading;
    const Host::Task<> link = LinkGamesService();
    SocialException error;
    try {
        co_await link;
        co_return true;
    } catch (const std::exception& failure) {
        error = ReportSocialFailure(failure);
    }
    if (error.ErrorCode == SocialError::InvalidEmail)
        co_await InGamePopupList::Instance()->OpenLinkPlayGameServiceInvalidEmailPopup();
    co_await InGamePopupList::Instance()->OpenLinkPlayGameServiceFailedPopup(error.ViewMessage);
    co_await link; // Passes the failure on.
    co_return false;
}

Host::Task<> SettingLayer::LinkGamesService() {
    SocialManager& games = *SocialManager::Instance();
    TraceSocial(1);
    const SocialError signIn = co_await games.ReqLoginWithinTimeLimit();
    if (signIn != SocialError::Success)
        throw SocialException(signIn);

    TraceSocial(2);
    if (games.Email() != CloudUser().Email) {
        games.ReqSignOut();
        throw SocialException(SocialError::InvalidEmail);
    }

    TraceSocial(3);
    GameData::UserInfo().withGPGS = true;
    // The commit is made of calls that each have a limit of their own.
    if ((co_await InGameScene::Instance()->Commit("menu_gpgc")).resolve != ResolveConflict::UseRemote)
        co_await WithinTimeLimit(games.ReqLoadAchievements(), [] { return false; });
    TraceSocial(4);
}

// For a player who has yet to sign in, this tap and the leaderboard's only start the link.
Host::Task<> SettingLayer::OnAchivement() {
    OnAccountLink();
    if (!SocialManager::Instance()->IsAuthenticated())
        co_return;
    try {
        const EasyNLP loading;
        co_await SocialManager::WithinTimeLimit(SocialManager::Instance()->ShowAchievementsUI());
    } catch (const SocialException& failure) {
        ReportScreenFailure(failure);
    }
}

Host::Task<> SettingLayer::OnRank() {
    OnAccountLink();
    if (!SocialManager::Instance()->IsAuthenticated())
        co_return;
    try {
        const EasyNLP loading;
        const std::string board = GooglePlayGameService::Instance().GetLeaderBoard(LeaderBoardType::ALL);
        const bool wasShown =
            co_await SocialManager::WithinTimeLimit(SocialManager::Instance()->ShowLeaderboardUI(board));
        Debug::LogWarn("[SettingLayer OnRank :{0}", FlagText(wasShown));
    } catch (const SocialException& failure) {
        ReportScreenFailure(failure);
    }
}
