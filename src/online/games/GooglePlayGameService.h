// Decides which achievements the player has reached and which scores go to the leaderboards. Only a release build
// sends them, and only for an account that is not a guest's; other builds announce each achievement once.
#pragma once

#include "framework/Singleton.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <vector>

enum class AchievementTypes {
    Game_Win = 0,
    Game_Play_Count = 5,
    Game_Streak_Win = 11,
    Game_Win_Score = 15,
    Level = 21,
    Money = 25,
    Win_Go_Count = 29,
    Win_Kwang_Score_Count,
    Win_Chodan_Count,
    Win_Chungdan_Count,
    Win_Hongdan_Count,
    Win_Godori_Count,
    Win_Ddadak_Count,
    Win_Jjock_Count,
    Win_Bbuck_Count,
    Win_Kwang5_Count,
    Total_PeeSteal_Count,
};
BOOST_DESCRIBE_ENUM(AchievementTypes, Game_Win, Game_Play_Count, Game_Streak_Win, Game_Win_Score, Level, Money,
                    Win_Go_Count, Win_Kwang_Score_Count, Win_Chodan_Count, Win_Chungdan_Count, Win_Hongdan_Count,
                    Win_Godori_Count, Win_Ddadak_Count, Win_Jjock_Count, Win_Bbuck_Count, Win_Kwang5_Count,
                    Total_PeeSteal_Count)

enum class LeaderBoardType {
    ALL,
    Highest_Level,
    Highest_Winning_Streak,
    Best_Wins,
    Best_Win_Score,
    Best_Possesion_Money
};
BOOST_DESCRIBE_ENUM(LeaderBoardType, ALL, Highest_Level, Highest_Winning_Streak, Best_Wins, Best_Win_Score,
                    Best_Possesion_Money)

struct GooglePlayGameServiceAcievment {
    std::string key; // Its name in the id file.
    std::string idx; // Its id at the games service.
    AchievementTypes type;
    std::int64_t condition;
};

// One achievement as the developer's panel lists it.
struct DebugGPGSInfo {
    AchievementTypes type;
    std::string key;
    std::int64_t conditionValue = 0;
    std::string achivementKey; // Its id at the games service.
};

// An edition's ids, in the order of its id file.
struct GooglePlayGameServiceInfo {
    std::vector<GooglePlayGameServiceAcievment> Achievment;
    std::vector<std::pair<std::string, std::string>> Leadboard; // Name and id.

    // The file must list the achievements in the order of the thresholds, and the leaderboards in that of their types.
    static GooglePlayGameServiceInfo FromXml(std::string_view xml);

    // The achievements of that type which the value reaches.
    std::vector<GooglePlayGameServiceAcievment> GetAchivementCondition(AchievementTypes type, std::int64_t value) const;
};

class GooglePlayGameService : public Vosk::Singleton<GooglePlayGameService> {
public:
    // Reads the edition's ids. Until then nothing is sent.
    void LoadGooglePlayGameService();

    // After each game, once the statistics have counted it.
    void UpdateResult() const;
    // Before each game.
    void UpdateNextGame() const;

    // Sends all that the value reaches, even those sent before: that is what makes up for a lost report.
    void UpdateAchievement(AchievementTypes type, std::int64_t value) const;
    void UpdateLeaderBoard(LeaderBoardType type, std::int64_t value) const;

    // The leaderboard's id; the empty text for ALL.
    std::string GetLeaderBoard(LeaderBoardType type) const;
    std::vector<DebugGPGSInfo> GetAchievement(AchievementTypes type) const;

    // The type and threshold at a position of the id file; -1 for both past the last.
    static std::pair<AchievementTypes, std::int64_t> GetAchievementCondition(std::size_t position);
    static bool IsLogin();

private:
    void UpdateWin() const;

    GooglePlayGameServiceInfo m_currentServiceInfo;
};
