/*
 * Passes the game's requests on to the platform's games service and turns a failed sign-in or a
 * missing player into a SocialException. Init has to activate the service before ReqLogin, which
 * otherwise throws NeedInit. No sign-in state is kept here: questions about the player are put to
 * the service each time, so an answer may differ after a co_await.
 */
#include "online/games/SocialManager.h"

#include "framework/log/Debug.h"
#include "framework/util/FlagText.h"
#include "online/ServiceTimeLimit.h"
#include "platform/Services.h"

#include <QPointer>

using Platform::GamesScreenStatus;
using Platform::GamesSignInStatus;

namespace {

Platform::GamesService& Service() {
    return *Platform::Services::Get().gamesService;
}

// Logs before it throws, so that the failure is on record even where a caller swallows the
// exception.
[[noreturn]] void Raise(const SocialException& failure) {
    Debug::LogException(failure);
    throw failure;
}

void LogPlayer(const Platform::ProviderEntry& player) {
    Debug::LogDebug("[SocialManager] UserDisplayName: {}", player.DisplayName);
    Debug::LogDebug("[SocialManager] UserId: {}", player.UserId);
    Debug::LogDebug("[SocialManager] UserEmail: {}", player.Email);
    Debug::LogDebug("[SocialManager] UserImageUrl: {}", player.PhotoUrl);
}

} // namespace

bool SocialManager::IsSupported() const {
    const bool isSupported = Service().IsSupported();
    Debug::LogVerb("[SocialManager] IsSupported : {}", FlagText(isSupported));
    return isSupported;
}

bool SocialManager::IsInitialized() const {
    return Service().IsActive();
}

bool SocialManager::IsAsking() const {
    return Service().IsAsking();
}

// The order matters: the service is asked for its player after it is known to be active.
bool SocialManager::IsAuthenticated() const {
    return IsInitialized() && Service().Player();
}

std::string SocialManager::Email() const {
    return IsAuthenticated() ? Service().Player()->Email : "";
}

// A repeated call leaves the active service as it is and still gives true, with an error in the
// log.
bool SocialManager::Init() {
    if (IsInitialized()) {
        Debug::LogError("[SocialManager] Already inited!");
        return true;
    }
    Service().Activate(true);
    Debug::LogVerb("[SocialManager]init complete!");
    return true;
}

// A player who is already signed in gets Success without a new request. A status other than
// Success is thrown as the SocialError of the same number, so the two enumerations have to stay in
// step.
Host::Task<SocialError> SocialManager::ReqLogin() {
    Debug::LogVerb("[SocialManager] ReqLogin :: {}", FlagText(IsAuthenticated()));
    if (!IsInitialized()) {
        Debug::LogError("[SocialManager] Need init");
        Raise(SocialException(SocialError::NeedInit));
    }
    if (IsAuthenticated())
        co_return SocialError::Success;
    if (const GamesSignInStatus status = co_await Authenticate(); status != GamesSignInStatus::Success)
        Raise(SocialException(status));
    // Relies on the service having its player in place by the time it reports Success.
    LogPlayer(Service().Player().value());
    co_return SocialError::Success;
}

// An exception from the service becomes a SocialException with the code Unknown and the original
// text. A refusal that comes as a status is returned instead, and ReqLogin raises it.
Host::Task<GamesSignInStatus> SocialManager::Authenticate() {
    try {
        co_return co_await Service().Authenticate();
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
        Raise(SocialException::From(failure));
    }
}

// The task is needed twice: the time limit waits on it, and once that has passed, the late handler
// hooks onto the same sign-in, which goes on running.
Host::Task<SocialError> SocialManager::ReqLoginWithinTimeLimit() {
    const Host::Task<SocialError> signIn = ReqLogin();
    return WithinTimeLimit(signIn, [signIn, self = QPointer(this)] {
        signIn.OnSettled([self] {
            // The manager may be gone when the late sign-in settles; the QPointer is then null and
            // the sign-out is skipped. ReqSignOut looks for a player itself, so a sign-in that
            // ended without one needs no case here.
            if (self)
                self->ReqSignOut();
        });
    });
}

void SocialManager::ReqSignOut() {
    Debug::LogVerb("[SocialManager] ReqSignOut");
    if (IsAuthenticated())
        Service().SignOut();
    else
        Debug::LogDebug("Need login first");
}

Host::Task<bool> SocialManager::ReqLoadAchievements() {
    Debug::LogVerb("[SocialManager] ReqLoadAchievements");
    co_await Service().LoadAchievements();
    co_return true;
}

Host::Task<bool> SocialManager::ReqUnlockAchievement(const std::string& achievementID) {
    Debug::LogVerb("[SocialManager] ReqUnlockAchievement: {}", achievementID);
    return Service().UnlockAchievement(achievementID);
}

Host::Task<bool> SocialManager::ReqIncrementAchievement(const std::string& achievementID, int steps) {
    Debug::LogVerb("[SocialManager] ReqIncrementAchievement: {}, {}", achievementID, steps);
    return Service().IncrementAchievement(achievementID, steps);
}

Host::Task<bool> SocialManager::ReqReportScore(const std::string& board, std::int64_t score) {
    Debug::LogVerb("[SocialManager] ReqReportScore: {}, {}", board, score);
    return Service().ReportScore(board, score, {});
}

Host::Task<bool> SocialManager::ReqReportScore(const std::string& board, std::int64_t score,
                                               const std::string& metadata) {
    Debug::LogVerb("[SocialManager] ReqReportScore: {}, {}, {}", board, score, metadata);
    return Service().ReportScore(board, score, metadata);
}

void SocialManager::ReqIncrementEvent(const std::string& eventId, std::uint32_t stepsToIncrement) {
    Debug::LogVerb("[SocialManager] ReqIncrementEvent: {}, {}", eventId, stepsToIncrement);
    Service().IncrementEvent(eventId, stepsToIncrement);
}

Host::Task<bool> SocialManager::ShowAchievementsUI() {
    Debug::LogVerb("[SocialManager] ShowAchievementsUI");
    return AwaitScreen("ShowAchievementsUI", Service().ShowAchievements());
}

Host::Task<bool> SocialManager::ShowLeaderboardUI(const std::string& leaderboardId) {
    Debug::LogVerb("[SocialManager] ShowLeaderboardUI: {}", leaderboardId);
    return AwaitScreen("ShowLeaderboardUI", Service().ShowLeaderboard(leaderboardId));
}

// Both screens end here. The player is asked for after the wait, not before, because a sign-out on
// the screen can show as NotAuthorized or just as a missing player.
Host::Task<bool> SocialManager::AwaitScreen(std::string_view operation, Host::Task<GamesScreenStatus> screen) {
    const GamesScreenStatus status = co_await screen;
    Debug::LogDebug("[SocialManager] {} : {} isAuth:{}", operation, status, FlagText(IsAuthenticated()));
    if (status == GamesScreenStatus::NotAuthorized || !IsAuthenticated())
        Raise(SocialException(SocialError::NotAuthenticated));
    // A player who closes the screen has seen it, so that counts as shown; the other statuses give
    // false.
    co_return status == GamesScreenStatus::Valid || status == GamesScreenStatus::UserClosedUI;
}
