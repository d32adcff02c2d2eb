/*
 * Loads the service configuration from JSON and answers questions about multiplier prices, revival
 * money and ads. Parsing walks nested sections in which an absent key leaves the old value, so a
 * later, partial configuration can be laid over an earlier one. The answers combine these numbers
 * with the current room, result, opponent and player in GameData, so they change as the game goes
 * on.
 */
#include "Game/Data/config/GameServiceData.h"

#include "Game/Data/GameData.h"
#include "Game/Data/config/ConfigSection.h"
#include "framework/log/Debug.h"

#include <algorithm>
#include <span>

namespace {

void ReadSteps(const ConfigSection& section, std::string_view prefix, std::span<std::int64_t> costs) {
    // Keys count from 1 while the array counts from 0: "next_game_multiple_step_1" fills costs[0].
    // A missing step keeps its former cost.
    for (std::size_t step = 0; step < costs.size(); ++step)
        section.Read(fmt::format("{0}_multiple_step_{1}", prefix, step + 1), costs[step]);
}

std::int64_t CostOfStep(std::span<const std::int64_t> costs, int step) {
    // A step outside the list pays the nearest end: with three costs, step 5 reads index 2 and
    // step -1 reads index 0. The list must not be empty.
    return costs[std::clamp(step, 0, static_cast<int>(costs.size()) - 1)];
}

void ParseTableRules(const ConfigSection& config) {
    if (const auto mission = config["ingame"]["mission"].Json())
        GameData::MissionData().ParseJson(*mission);
    // The balance object is read twice: whole for the opponents' balancing, and its "tanCondition"
    // part for the deal conditions. Without the outer object the inner one is absent too.
    const ConfigSection balance = config["bot"]["botBalance"];
    if (balance.Json())
        GameData::BotBalanceData().ParseJson(*balance.Json());
    if (const auto conditions = balance["tanCondition"].Json())
        GameData::BotTanData().ParseJson(*conditions);
}

} // namespace

void GameServiceData::ShareInfo::ParseFromJson(const ConfigSection& section) {
    section.Read("message", Message);
    section.Read("link", Link);
}

void GameServiceData::ParseFromJson(const Gostop::JsonDictionary& root) {
    const ConfigSection config(root);
    // Read from the root directly, because a section's Read would keep the old version when the
    // key is missing.
    DataVersion = root.GetLongOrDefault("dataVersion", 0);
    ParseShare(config["share"]);
    config["interstitial"].Read("minLevel", Interstitial_minLevel);
    config["interstitial"].Read("playCount", Interstitial_playCount);
    config["interstitial"].Read("view", Interstitial_view);
    config["welcome"].Read("welcome_money", WelcomeMoney);
    config["welcome"].Read("welcome_point", WelcomePoint);
    ParsePoint(config["point"]);
    // The parser runs only when the object exists, so a configuration without it leaves the review
    // data untouched.
    if (const auto review = config["review"].Json())
        ReviewDataInfo.ParseFromJson(*review);
    config["event"].Read("maxMultipleFreeCount", MaxMultipleFreeCount);
    ParseTableRules(config);
    Debug::LogDebug("GameServiceData ParseFromJson {0}", root.ToString());
    Debug::LogDebug("GameServiceData ToDocString {0}", ToDocString());
}

void GameServiceData::ParseShare(const ConfigSection& share) {
    // The results lie under a second "share" inside the outer one, while the invitation below sits
    // beside it.
    ResultWinShareInfo.ParseFromJson(share["share"]["result_win"]);
    ResultLoseShareInfo.ParseFromJson(share["share"]["result_lose"]);
    ResultDrawShareInfo.ParseFromJson(share["share"]["result_draw"]);
    OptionInviteInfo.ParseFromJson(share["invite"]["option_invite"]);
}

void GameServiceData::ParsePoint(const ConfigSection& point) {
    point["plus_point"].Read("game_point", GamePoint);
    point["plus_point"].Read("ad_point", ADRewardPoint);
    ReadSteps(point["minus_point"], "next_game", NextGameMultiplePointList);
    point["minus_point"].Read("cancel_game", CancelGamePoint);
    ReadSteps(point["continue_minus_point"], "continue_game", ContinueGameMultiplePointList);
}

int GameServiceData::NextGameMultipleValue() const {
    // Counts 0, 1 and 2 give 2, 4 and 8. The clamp holds the value at 8 for any higher count.
    return 2 << std::clamp(GameData::RoomData().NextGameCount, 0, NextGameMultipleMax - 1);
}

std::int64_t GameServiceData::NextGameMultiplePoint() const {
    return CostOfStep(NextGameMultiplePointList, GameData::RoomData().NextGameCount);
}

std::int64_t GameServiceData::ContinueGameMultiplePoint() const {
    return CostOfStep(ContinueGameMultiplePointList, GameData::RoomData().ContinueNextGameCount);
}

std::int64_t GameServiceData::GetMultiplePoint() const {
    // With fewer than three raises the price is that of the next raise; from three on it is that
    // of keeping the top multiplier.
    return CheckNextGameMultipleGame() ? NextGameMultiplePoint() : ContinueGameMultiplePoint();
}

bool GameServiceData::CheckNextGameMultipleGame() const {
    return GameData::RoomData().NextGameCount < NextGameMultipleMax;
}

bool GameServiceData::CheckContinueMultipleGame(int count) const {
    const RoomData& room = GameData::RoomData();
    // After three raises and no keeps, count 0 passes and count 1 does not. Count 2 always fails,
    // as the limit is two keeps.
    return room.NextGameCount == NextGameMultipleMax && room.ContinueNextGameCount == count &&
           count < ContinueGameMultipleMax;
}

std::int64_t GameServiceData::ReviveVideoMoney() const {
    // Taken from the shared result, so it holds only until that result is changed.
    return GameData::Result().deltaMoney;
}

std::int64_t GameServiceData::ReviveNormalMoney() const {
    return GameData::BotLevelData().GetBotLevel().Money;
}

bool GameServiceData::IsInterstitialDue() const {
    const RemoteUserInfo& user = GameData::UserInfo();
    const int games = user.recordUserInfo.GamePlayCount;
    // The zero case is handled apart because a modulo by zero is undefined; it makes the turn come
    // only at a play count of 0. With an interval of 3, the turns fall at 0, 3, 6 and so on.
    const bool isItsTurn = Interstitial_playCount == 0 ? games == 0 : games % Interstitial_playCount == 0;
    return Interstitial_view && user.Level() >= Interstitial_minLevel && isItsTurn;
}

std::string GameServiceData::ToDocString() const {
    const auto share = [](std::string_view label, const ShareInfo& info) {
        return fmt::format("{0} : {1} ({2})", label, info.Message, info.Link);
    };
    // The size must match the number of lines: one too many does not compile, one too few leaves a
    // blank line at the end.
    const std::array<std::string, 13> lines{
        "###### GameServiceData<Doc> ######",
        share("승리 공유", ResultWinShareInfo),
        share("패배 공유", ResultLoseShareInfo),
        share("나가리 공유", ResultDrawShareInfo),
        share("친구 초대", OptionInviteInfo),
        fmt::format("전면 광고 : {0}, 레벨 {1}부터 {2}판마다", Interstitial_view ? "켜짐" : "꺼짐",
                    Interstitial_minLevel, Interstitial_playCount),
        fmt::format("가입 선물 : 머니 {0}, 포인트 {1}", WelcomeMoney, WelcomePoint),
        fmt::format("포인트 획득 : 게임 {0}, 광고 {1}", GamePoint, ADRewardPoint),
        fmt::format("판 무효 비용 : {0}", CancelGamePoint),
        fmt::format("다음 판 배수 비용 : {0} (무료 {1}회)", fmt::join(NextGameMultiplePointList, ", "),
                    MaxMultipleFreeCount),
        fmt::format("배수 유지 비용 : {0}", fmt::join(ContinueGameMultiplePointList, ", ")),
        "점검 : " + MaintainanceData.ToString(),
        "공지 : " + NoticeBannerData.ToString(),
    };
    return fmt::to_string(fmt::join(lines, "\n"));
}
