/*
 * Fills the record of one game in two steps: Begin resets everything and copies the opening state,
 * End adds the closing state and the score lists. Event money is noted between the two. Values are
 * copied from the player, room and result, so later changes to those do not reach the log.
 */
#include "Game/Data/analytics/GameLog.h"

#include "Game/Data/player/RemoteUserInfo.h"
#include "Game/Data/table/GameResult.h"
#include "Game/Data/table/RoomData.h"

#include <algorithm>
#include <limits>

namespace {

int PowerOfTwo(int exponent) {
    // The clamp keeps the shift within a positive int: 3 gives 8, -1 gives 1, and with a 32-bit
    // int 40 gives 2 to the power of 30.
    return 1 << std::clamp(exponent, 0, std::numeric_limits<int>::digits - 1);
}

// Reports read both lists by position.
std::vector<std::int64_t> BuildGameLog_Scores(const Gostop::Score& score) {
    // The total comes first, then its parts. Inserting or reordering an entry would shift the
    // meaning of those after it.
    return {score.TotalScore, score.BasicScore,   score.CapScore,      score.GodoriScore,
            score.TenScore,   score.HongDanScore, score.ChungDanScore, score.ChoDanScore,
            score.TeeScore,   score.PeeScore,     score.MissionScore};
}

std::vector<std::int64_t> BuildGameLog_Multi(const Gostop::Score& score) {
    return {score.GoMulti,    score.ShakeMulti,    score.CapBakMulti,   score.TenBakMulti, score.PeeBakMulti,
            score.GoBakMulti, score.DrawGameMulti, score.NextGameMulti, score.MissionMulti};
}

} // namespace

void GameLog::EventUserMoney::SetBuuckCount(int count, std::int64_t money) {
    switch (count) {
    case 1: BBuckFirstMoney = money; break;
    case 2: BBuckSecondMoney = money; break;
    case 3: BBuckThreeMoney = money; break;
    }
}

void GameLog::Begin(std::int64_t timeStamp, const RemoteUserInfo& user, const RoomData& room, bool hasMission) {
    // This also wipes the event money, so nothing may be noted for a game before its log has
    // begun.
    Clear();
    startTimeStamp = timeStamp;
    startUserLevel = user.Level();
    startPoint = user.Point();
    moneyPerPoint = room.MoneyPerPoint;
    // Turns a count into a multiplier: no drawn games give 1, two give 4.
    drawGameMulti = PowerOfTwo(room.DrawGameCount);
    nextGameMulti = PowerOfTwo(room.NextGameCount);
    firstUserPhase = room.FirstUserPhase;
    isMission = hasMission;
}

void GameLog::End(std::int64_t timeStamp, const RemoteUserInfo& user, const GameResult& result) {
    // Only closing fields are written from here on, so the opening values and event money survive.
    endTimeStamp = timeStamp;
    endUserLevel = user.Level();
    endPoint = user.Point();
    gameResultType = result.gameResultType;
    isAllin = result.isAllin;
    myMoney = result.myMoney;
    otherMoney = result.otherMoney;
    deltaMoney = result.deltaMoney;
    myScores = BuildGameLog_Scores(result.MyScore());
    myMulties = BuildGameLog_Multi(result.MyScore());
    otherScores = BuildGameLog_Scores(result.OtherScore());
    otherMulties = BuildGameLog_Multi(result.OtherScore());
}
