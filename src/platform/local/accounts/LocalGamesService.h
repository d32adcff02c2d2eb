// A games service among the local accounts, kept in games.json in the data folder. It knows the achievements and
// leaderboards of GamesService/Catalog.json, under ids that are the edition's name, a dot and the entry's key.
// Its calls are "games.signIn", "games.load", "games.report" and "games.screen".
#pragma once

#include "host/Options.h"
#include "platform/GamesService.h"
#include "platform/local/DeviceFile.h"
#include "platform/local/LocalScreen.h"
#include "platform/local/cloud/CloudLink.h"

namespace Platform {

struct LocalAccount;

class LocalGamesService : public GamesService {
public:
    LocalGamesService(const Host::Options& options, CloudLink link);

    bool IsSupported() const override { return true; }
    void Activate(bool requestEmail) override;
    bool IsActive() const override { return m_isActive; }

    Host::Task<GamesSignInStatus> Authenticate() override;
    bool IsAsking() const override;
    void SignOut() override;
    std::optional<ProviderEntry> Player() const override;
    std::string ServerAuthCode() override;

    Host::Task<bool> LoadAchievements() override { return m_link.Faults().Arrives("games.load"); }
    Host::Task<bool> UnlockAchievement(std::string id) override { return IncrementAchievement(std::move(id), 1); }
    // Every achievement here is a single step.
    Host::Task<bool> IncrementAchievement(std::string id, int steps) override;
    Host::Task<bool> ReportScore(std::string board, std::int64_t score, std::string metadata) override;
    void IncrementEvent(const std::string& id, std::uint32_t steps) override;

    Host::Task<GamesScreenStatus> ShowAchievements() override;
    Host::Task<GamesScreenStatus> ShowLeaderboard(std::string board) override;

private:
    struct Entry {
        std::string id;
        std::string title;
        std::string detail; // An achievement's task, or a leaderboard's unit.
    };

    std::vector<Entry> ReadEntries(const boost::json::value& list) const;
    Host::Task<bool> KeepBest(const std::vector<Entry>& entries, std::string id, std::int64_t value);
    std::optional<std::int64_t> Stored(const LocalAccount& account, std::string_view id) const;
    void Store(const LocalAccount& account, std::string_view id, std::int64_t value);
    LocalPage::Row Standing(const Entry& board) const;
    Host::Task<GamesScreenStatus> Show(LocalPage page);

    CloudLink m_link;
    DeviceFile m_file;
    std::string m_edition;
    std::vector<Entry> m_achievements;
    std::vector<Entry> m_leaderboards;
    const LocalAccount* m_player = nullptr;
    bool m_isActive = false;
    bool m_givesEmail = false;
    bool m_isSigningIn = false;
    int m_openScreens = 0; // Of the achievements and leaderboards.
};

} // namespace Platform
