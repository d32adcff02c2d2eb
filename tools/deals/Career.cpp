/*
 * Plays games back to back on the live user record, booking each result before the next game is
 * set up, so that money and level carry over. For each tally in turn, Play has games played until
 * the opponent's money is gone and then levels up. NextGame reads the record, the duel plays the
 * game, and PlayGame books and counts it.
 */
#include "deals/Career.h"

#include "Game/Bot/BalanceTanManager.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/GameSetup.h"
#include "Game/InGame/bridge/UnbookedResult.h"
#include "deals/DealGenerator.h"
#include "engine/HouseData.h"

using namespace Gostop;

namespace {

Duel::Game NextGame(USER_PHASE leader) {
    const RemoteUserInfo& user = GameData::UserInfo();
    // Without a record from the manager the card list stays empty, and the engine shuffles.
    const auto deal = BalanceTanManager::Instance()->GetBalanceTan(false, -1, leader).record;
    return {.player = PlayerModel(),
            .opponent = BotInfo(user.Level(), -1),
            .moneyPerPoint = GameData::BotLevelData().GetBotLevel().Mpp,
            .myMoney = user.Money(),
            .otherMoney = user.OtherMoney(),
            .level = user.Level(),
            .hasMission = GameSetup::IsMissionDue(GameData::MissionData().ListMissionActivate, user.recordUserInfo),
            .leader = leader,
            .cards = deal ? TanData(*deal).ToJsonCardList() : JsonList()};
}

} // namespace

void Career::Play() {
    RemoteUserInfo& user = GameData::UserInfo();
    user.SetAsEmpty();
    user.SetMoney(GameData::ServiceData().WelcomeMoney);
    user.SetOtherMoney(GameData::BotLevelData().GetBotLevel().Money);
    for (LevelTally& tally : m_levels) {
        while (user.OtherMoney() > 0)
            PlayGame(tally);
        GameData::LevelUp();
    }
}

void Career::PlayGame(LevelTally& tally) {
    const RemoteUserInfo& user = GameData::UserInfo();
    const GameResult& result = GameData::Result() = m_duel.Play(NextGame(m_leader));
    GameData::RoomData().RaceData = HouseData::RaceData;
    UnbookedResult::BookInRecord(EventIds::Draw());
    // A draw leaves the lead where it was. The leader is not reset between careers either.
    if (!result.IsDraw())
        m_leader = WinnerOf(result.gameResultType);

    ++tally.games;
    tally.wins += result.IsWin();
    tally.arrangedDeals += HouseData::IsTan;
    tally.points += GameData::ServiceData().GamePoint;
    // Checked after the booking, so this is the money that the game left. Running out does not end
    // the career.
    if (user.Money() <= 0) {
        ++tally.revives;
        GameSetup::GrantReviveMoney(false);
    }
}
