/*
 * Keeps the tally of a run: decisions and results are added to the side they belong to, and ToJson
 * gathers both sides and the deals for the result file. Go-or-stop decisions are counted twice,
 * once in total and once by the adversary's standing. Four-card questions are counted when asked,
 * but a stop only once the game's result shows it.
 */
#include "devtools/simulator/BotRun.h"

using namespace Gostop;

namespace {

constexpr int kFewPoints = 3;

void Count(bool saidSo, int& timesSaid, int& timesAsked) {
    timesSaid += saidSo;
    ++timesAsked;
}

} // namespace

// playLoopCount can copy playInitCount because that member is declared, and so initialised, first.
// A request for 0 games becomes 1.
BotRun::BotRun(BotInfo mine, BotInfo others, int games)
    : myInfo(USER_PHASE::MY, std::move(mine)), otherInfo(USER_PHASE::OTHER, std::move(others)),
      playInitCount(std::max(games, 1)), playLoopCount(playInitCount) {}

BotDefineUser& BotRun::GetDefineUser(USER_PHASE user) {
    return user == USER_PHASE::MY ? myInfo : otherInfo;
}

void BotRun::SetEatGroup(USER_PHASE user, int position) {
    BotDefineUser& side = GetDefineUser(user);
    ++(position == 0 ? side.eatCardTypeA : side.eatCardTypeB);
}

void BotRun::SetGoCount(USER_PHASE user, bool go, int otherScore, bool otherGoBack) {
    BotDefineUser& side = GetDefineUser(user);
    Count(!go, side.stopTotalCount, side.resultGoStopTotalCount);
    // A called go outranks the score: an adversary with a go and 2 points counts only under
    // otherGoBak, one with 3 points and no go under the few points, one with 4 under the default.
    // Each decision lands in exactly one of these pairs, so their asked counts add up to
    // resultGoStopTotalCount.
    if (otherGoBack)
        Count(!go, side.otherGoBakStopCount, side.otherGoBakTotalCount);
    else if (otherScore <= kFewPoints)
        Count(!go, side.otherUnderScoreTwoStopCount, side.otherUnderScoreTwoTotal);
    else
        Count(!go, side.otherDefaultStopCount, side.otherDefaultTotalCount);
}

void BotRun::SetShake(USER_PHASE user, bool shake) {
    Count(shake, GetDefineUser(user).shakeTrueCount, GetDefineUser(user).shakeTotalCount);
}

void BotRun::SetGukjin(USER_PHASE user, bool move) {
    Count(move, GetDefineUser(user).gukjinMove, GetDefineUser(user).gukjinTotalCount);
}

void BotRun::SetFourCard(USER_PHASE user) {
    ++GetDefineUser(user).fourCardTotalCount;
}

void BotRun::SetResult(GAME_RESULT_TYPE result) {
    using enum GAME_RESULT_TYPE;
    playDrawCount += result == DRAW;
    // Without a winner, prevWinUser keeps the winner of an earlier game.
    if (WinnerOf(result) == USER_PHASE::NONE)
        return;
    prevWinUser = WinnerOf(result);
    ++GetDefineUser(prevWinUser).winCount;
    GetDefineUser(prevWinUser).fourCardStopCount += result == MY_WIN_FOURCARD || result == OTHER_WIN_FOURCARD;
}

JsonDictionary BotRun::ToJson() const {
    // The win rate is taken of the games asked for, not of those finished: 2 wins in a run of 10
    // read as 20.000% even after 4 games.
    return {{"My", myInfo.GetPlayData(playInitCount)},
            {"Other", otherInfo.GetPlayData(playInitCount)},
            {"Tan", JsonDictionary{{"Play Tan : ", tanList}}}};
}
