// The service configuration: the numbers and texts of the game's economy and of the service around it.
#pragma once

#include "Game/Data/config/MaintainanceData.h"
#include "Game/Data/config/NoticeBannerData.h"
#include "Game/Data/config/ReviewData.h"
#include "engine/Json.h"
#include "framework/environment/BuildVersion.h"

#include <array>
#include <cstdint>
#include <string>

class ConfigSection;

class GameServiceData {
public:
    struct ShareInfo {
        // A result's text may hold "[nickName]", "[resultScore]" and "[resultMoney]".
        std::string Message;
        std::string Link;

        void ParseFromJson(const ConfigSection& section);
    };

    // A winner may raise the next game's stake to 2, 4 and 8 times, and then keep it at 8 for two more games.
    static constexpr int NextGameMultipleMax = 3;
    static constexpr int ContinueGameMultipleMax = 2;

    std::int64_t DataVersion = 0;
    std::int64_t WelcomeMoney = 0;
    std::int64_t WelcomePoint = 0;
    // What voiding a loss and each multiplier step cost.
    std::int64_t CancelGamePoint = 0;
    std::array<std::int64_t, NextGameMultipleMax> NextGameMultiplePointList{};
    std::array<std::int64_t, ContinueGameMultipleMax> ContinueGameMultiplePointList{};
    int MaxMultipleFreeCount = 0;
    // What a rewarded ad and a finished game earn.
    std::int64_t ADRewardPoint = 0;
    std::int64_t GamePoint = 0;
    ShareInfo ResultWinShareInfo;
    ShareInfo ResultLoseShareInfo;
    ShareInfo ResultDrawShareInfo;
    ShareInfo OptionInviteInfo;
    std::int64_t Interstitial_minLevel = 0;
    std::int64_t Interstitial_playCount = 0;
    bool Interstitial_view = false;
    ReviewData ReviewDataInfo;

    // The boot fills these three from their own cloud nodes.
    BuildVersion AppUpdateVersion;
    ::MaintainanceData MaintainanceData;
    ::NoticeBannerData NoticeBannerData;

    // Overwrites only what `root` holds, except that a missing "dataVersion" counts as 0. Also fills GameData's
    // missions, opponent balancing and deal conditions.
    void ParseFromJson(const Gostop::JsonDictionary& root);

    // The multiplier on offer after the game just won, and its price.
    int NextGameMultipleValue() const;
    std::int64_t NextGameMultiplePoint() const;
    std::int64_t ContinueGameMultiplePoint() const;
    std::int64_t GetMultiplePoint() const;
    // Whether the multiplier can still rise.
    bool CheckNextGameMultipleGame() const;
    // Whether the top multiplier has been kept exactly `count` times and can be kept again.
    bool CheckContinueMultipleGame(int count) const;

    // What a bankrupt player gets back: the last loss for watching an ad, the level's stake otherwise.
    std::int64_t ReviveVideoMoney() const;
    std::int64_t ReviveNormalMoney() const;

    // Whether the plain next game is preceded by an interstitial ad.
    bool IsInterstitialDue() const;

    std::string ToDocString() const;

private:
    void ParseShare(const ConfigSection& share);
    void ParsePoint(const ConfigSection& point);
};
