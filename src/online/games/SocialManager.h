// The game's one door to the games service: its sign-in, achievements, leaderboards and their screens.
#pragma once

#include "framework/Singleton.h"
#include "online/ServiceTimeLimit.h"
#include "online/games/SocialException.h"

class SocialManager : public Vosk::SingletonMono<SocialManager> {
public:
    bool IsSupported() const;
    bool IsInitialized() const;
    bool IsAuthenticated() const;
    // Empty while nobody is signed in.
    std::string Email() const;

    bool Init();

    // Gives Success, or throws a SocialException.
    Host::Task<SocialError> ReqLogin();
    // The same within the time limit, past which it throws a SocialException (Failed). A sign-in that lands later is
    // let go, since nobody has checked that its account is the record's; the next attempt asks again.
    Host::Task<SocialError> ReqLoginWithinTimeLimit();
    // Whether one of the service's own screens, as the sign-in's account picker, waits for the player.
    bool IsAsking() const;
    void ReqSignOut();

    // A report that fails gives false and is not tried again.
    Host::Task<bool> ReqLoadAchievements();
    Host::Task<bool> ReqUnlockAchievement(const std::string& achievementID);
    Host::Task<bool> ReqIncrementAchievement(const std::string& achievementID, int steps);
    Host::Task<bool> ReqReportScore(const std::string& board, std::int64_t score);
    Host::Task<bool> ReqReportScore(const std::string& board, std::int64_t score, const std::string& metadata);
    void ReqIncrementEvent(const std::string& eventId, std::uint32_t stepsToIncrement);

    // Each tells, once its screen has closed, whether it was shown. They throw a SocialException (NotAuthenticated)
    // if the player is not signed in by then, as happens when they sign out on the screen.
    Host::Task<bool> ShowAchievementsUI();
    Host::Task<bool> ShowLeaderboardUI(const std::string& leaderboardId);

    // A call of the service that the player waits on, within its time limit, which the service's own screens do not
    // count against. Past it, `late` runs and the call throws a SocialException (Failed).
    template <class T>
    static Host::Task<T> WithinTimeLimit(Host::Task<T> call, std::function<void()> late = {}) {
        return ::WithinTimeLimit(std::move(call),
                                 [late = std::move(late)]() -> T {
                                     if (late)
                                         late();
                                     throw SocialException(SocialError::Failed, "No answer in time");
                                 },
                                 {.isOnHold = [] { return Instance()->IsAsking(); }});
    }

private:
    Host::Task<Platform::GamesSignInStatus> Authenticate();
    Host::Task<bool> AwaitScreen(std::string_view operation, Host::Task<Platform::GamesScreenStatus> screen);
};
