// The service that keeps a player's achievements, leaderboard scores and event counters, and shows them.
#pragma once

#include "host/Task.h"
#include "platform/AuthUser.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

enum class GamesSignInStatus {
    Success,
    UiSignInRequired,
    DeveloperError,
    NetworkError,
    InternalError,
    Canceled,
    AlreadyInProgress,
    Failed,
    NotAuthenticated,
};

enum class GamesScreenStatus { Valid = 1, InternalError = -2, NotAuthorized = -3, UserClosedUI = -6 };
BOOST_DESCRIBE_ENUM(GamesScreenStatus, Valid, InternalError, NotAuthorized, UserClosedUI)

class GamesService {
public:
    virtual ~GamesService() = default;

    virtual bool IsSupported() const = 0;
    virtual void Activate(bool requestEmail) = 0;
    virtual bool IsActive() const = 0;

    // Asks the player only if it has to.
    virtual Host::Task<GamesSignInStatus> Authenticate() = 0;
    // Whether one of the service's own screens waits for the player: the account picker of Authenticate, or the
    // achievements or a leaderboard.
    virtual bool IsAsking() const = 0;
    virtual void SignOut() = 0;
    // None while nobody is signed in.
    virtual std::optional<ProviderEntry> Player() const = 0;
    // What the cloud takes as proof of the signed-in player. Empty when there is none to be had.
    virtual std::string ServerAuthCode() = 0;

    // Each tells whether the service accepted it.
    virtual Host::Task<bool> LoadAchievements() = 0;
    virtual Host::Task<bool> UnlockAchievement(std::string id) = 0;
    virtual Host::Task<bool> IncrementAchievement(std::string id, int steps) = 0;
    virtual Host::Task<bool> ReportScore(std::string board, std::int64_t score, std::string metadata) = 0;
    virtual void IncrementEvent(const std::string& id, std::uint32_t steps) = 0;

    // Each completes when its screen has closed. The empty id stands for all leaderboards.
    virtual Host::Task<GamesScreenStatus> ShowAchievements() = 0;
    virtual Host::Task<GamesScreenStatus> ShowLeaderboard(std::string board) = 0;
};

} // namespace Platform
