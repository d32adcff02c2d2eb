/*
 * Signs the player in to the cloud with Google, as a guest or as an earlier installation's user,
 * and then, where it can, to the games service. The two panel choices run inside Attempt, which
 * turns an exception into a log line or a dialog and the answer false. JoinGamesService serves
 * both the Google sign-in and ResumeGamesService. It needs a cloud user in place, since it
 * compares that user's email with the games account's. A join that gives false does not undo the
 * cloud sign-in.
 */
#include "Game/Intro/IntroSignIn.h"

#include "Game/Data/GameData.h"
#include "framework/environment/ProjectSetting.h"
#include "framework/popup/global/CenterNotifyPopup.h"
#include "framework/popup/global/GlobalPopup.h"
#include "framework/toast/Toast.h"
#include "host/Clock.h"
#include "online/FirebaseManager.h"
#include "online/ServiceTimeLimit.h"
#include "online/VoskFirebaseException.h"
#include "online/games/SocialManager.h"
#include "online/signin/GoogleAuth.h"
#include "platform/AndroidRuntime.h"
#include "platform/Services.h"

namespace IntroSignIn {
namespace {

FirebaseManager& Cloud() {
    return *FirebaseManager::Instance();
}

// A cancelled sign-in is the player's own choice, so it is logged without a dialog.
void Report(const std::exception& failure, const std::string& viewCode, bool isCancelled) {
    if (isCancelled)
        return Debug::LogDebug("Canceled");
    Debug::LogError(failure.what());
    GlobalPopup::Temporary_Error(viewCode);
}

Host::Task<bool> Attempt(Host::TaskScope&, Host::Task<bool> signIn) {
    // What the sign-in throws comes out at this co_await, so one try covers both choices. The
    // Google type has to be caught first: it is a std::exception too, and the general clause would
    // take it.
    try {
        co_return co_await signIn;
    } catch (const GoogleAuthException& failure) {
        Report(failure, failure.ViewMessage, failure.IsContains(Platform::SignInStatus::Canceled));
    } catch (const std::exception&) {
        const auto failure = VoskFirebaseException::From(std::current_exception());
        Report(failure, failure.ViewMessage, failure.IsCancelled());
    }
    co_return false;
}

// Achievements must not go to another account than the record does.
void RequireSameAccount(SocialManager& games) {
    // Needs a signed-in cloud user: value() throws std::bad_optional_access on an empty one, which
    // JoinGamesService does not catch.
    if (Cloud().user.value().Email == games.Email())
        return;
    Debug::LogDebug("[Intro] GPGSAutoLogin failed - email error");
    Toast::Open("게임계정과 다른계정으로 로그인하여\nPlay게임서비스 연결을 해제합니다.");
    games.ReqSignOut();
    throw SocialException(SocialError::InvalidEmail);
}

// The game does without the games service, so a failure is only logged.
Host::Task<bool> JoinGamesService(Host::TaskScope&, std::string_view successLine) {
    SocialManager& games = *SocialManager::Instance();
    try {
        co_await games.ReqLoginWithinTimeLimit();
        Debug::LogDebug("[SocialManager] Success : {0}", games.IsAuthenticated());
        // Comes before the achievements are asked for. A mismatch throws into the catch below, so
        // the join gives false.
        RequireSameAccount(games);
        Debug::LogVerb(successLine);
        // The answer is dropped: the player has joined even if loading the achievements gives
        // false.
        co_await WithinTimeLimit(games.ReqLoadAchievements(), [] { return false; });
        co_return true;
    } catch (const SocialException& failure) {
        if (failure.ErrorCode == SocialError::Canceled)
            Debug::LogDebug("Canceled");
        else
            Debug::LogError(failure.what());
    }
    co_return false;
}

Host::Task<bool> SignInWithGoogle(Host::TaskScope& scope) {
    const AppTrackingEventPublisher& events = GameData::AppTrackingEventPublisher();
    events.PublishGoogleLoginImp("login", "");
    const std::string idToken = co_await GoogleAuth::Instance().SignInForIdToken();
    const std::optional<FirebaseUser> user = co_await WithinTimeLimit(Cloud().ReqSignInWithGoogle(idToken));
    if (!user)
        throw VoskFirebaseException(FirebaseError::Unknown);
    events.PublishGoogleLoginSuccess("login", user->UserId);
    events.PublishIntroRegister();
    Debug::LogVerb("[Intro] ReqSignInWithGoogle: {}", user->UserId);

    // Neither this answer nor the join's is looked at, so a false from either still ends in true.
    co_await Cloud().TryMigrationUserInfo("sync", false);
    Debug::LogDebug("[Intro] try login social");
    if (SocialManager::Instance()->IsSupported())
        co_await JoinGamesService(scope, "[Intro] SocialManager Login Success");
    co_return true;
}

Host::Task<bool> SignInAsGuest(Host::TaskScope&) {
    const std::optional<FirebaseUser> user = co_await WithinTimeLimit(Cloud().ReqLoginWithAnonymous());
    if (!user)
        co_return false;
    Debug::LogVerb("[Intro] ReqLoginWithAnonymous: {}", user->UserId);
    co_await Cloud().FetchUserInfo("login");

    GameData::AppTrackingEventPublisher().PublishIntroGuestLogin();
    GlobalPopup::CenterNotify({"게스트로 게임을 시작합니다.", "메뉴 > 계정연동을 진행하여\n게임 정보를 저장하세요."});
    // The boot goes on only after the notice has had its show time, so that the guest can read the
    // advice.
    co_await Host::Delay(CenterNotifyPopup::SHOW_TIME);
    co_return true;
}

} // namespace

std::string GetCocosLocalDataPath() {
    const std::string& package = Vosk::ProjectSetting::Instance().androidSetting.identifier;
    // For the package com.example.game this gives
    // /data/data/com.example.game/databases/jsb.sqlite.
    std::string path = ZPH_Environment::isAndroid() ? "/data/data/" + package + "/databases/jsb.sqlite" : "";
    Debug::LogDebug("GetCocosLocalDataPath : {}", path);
    return path;
}

bool CocosLocalDataExist() {
    const std::string path = GetCocosLocalDataPath();
    // The empty path is tested first, so off Android the Java runtime is not asked at all.
    return !path.empty() && Platform::Services::Get().androidRuntime->New("java.io.File", {path})->Ask<bool>("exists");
}

Host::Task<> AsEarlierUser(Host::TaskScope&) {
    if (!CocosLocalDataExist() || !Cloud().FindOldUserInfo())
        co_return;
    Debug::LogDebug("Auto Migration Fail, Retry");
    Cloud().CheckUserInfo();
    // A failed migration is only published as an event; the caller gets no answer and the boot can
    // go on.
    if (!co_await Cloud().TryMigrationUserInfo("login", false))
        GameData::AppTrackingEventPublisher().Publish(AppTrackingEventType::force_migration_fail);
}

Host::Task<bool> WithGoogle(Host::TaskScope& scope) {
    return Attempt(scope, SignInWithGoogle(scope));
}

Host::Task<bool> AsGuest(Host::TaskScope& scope) {
    return Attempt(scope, SignInAsGuest(scope));
}

Host::Task<bool> ResumeGamesService(Host::TaskScope& scope) {
    const SocialManager& games = *SocialManager::Instance();
    // A reference into the player's record, so the assignments below change the record itself.
    bool& withGPGS = GameData::UserInfo().withGPGS;
    if (games.IsAuthenticated()) {
        Debug::LogDebug("[Intro] GPGSAutoLogin skip - is authenticated");
        withGPGS = true;
        co_return true;
    }
    if (!withGPGS || Cloud().user.value().IsAnonymous) {
        Debug::LogDebug("[Intro] GPGSAutoLogin skip - failed before");
        co_return false;
    }
    if (!games.IsSupported())
        Debug::LogDebug("[Intro] GPGSAutoLogin skip - not supported");
    else if (co_await JoinGamesService(scope, "[Intro] GPGSAutoLogin success"))
        co_return false;
    // Reached when the service is not supported or the join gave false. A join that works leaves
    // the flag as it was, so it gives false: nothing to commit.
    withGPGS = false;
    co_return true;
}

} // namespace IntroSignIn
