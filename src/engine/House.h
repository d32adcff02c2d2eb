// The rules engine's only entry point: a local game server for one table. The table sends requests and answers as
// JSON texts, and everything they cause reaches the three callbacks before the call returns.
#pragma once

#include "engine/Multicast.h"
#include "engine/RaceData.h"

#include <memory>

namespace Gostop {

class StepBase;

// What a win moves. It is all-in when it takes everything the loser has.
struct Winnings {
    std::int64_t Money = 0;
    bool IsAllin = false;
};

class House {
public:
    // No win raises a balance above this.
    static constexpr std::int64_t kMaxMoney = 9'009'999'999'999'999'999;

    // All three need a callback before the first request. A callback must not call back into the house: it queues.
    using Action = Multicast<LOGIC_MSG, const std::string&>;
    Action NtfAction;
    Action ResAction;
    Action AskAction;

    // Enters READY, which sets up the first game.
    House();
    House(const House&) = delete;
    House& operator=(const House&) = delete;

    // What cannot be read, or is not awaited now, is logged and changes nothing.
    void Req(LOGIC_MSG msg, std::string_view json) { Receive(MessageFamily::Req, msg, json); }
    void Ans(LOGIC_MSG msg, std::string_view json) { Receive(MessageFamily::Ans, msg, json); }

    STEP Step() const;

    // Everything below is for the steps.

    // The new step's entry, with all it causes, is complete when this returns.
    void SetStep(STEP step);
    void NewGame() { SetStep(STEP::READY); }
    void EndGame(GAME_RESULT_TYPE result);

    // A message leaves only if the current step lets it out.
    void Res(LOGIC_MSG msg, const JsonDictionary& body) { Emit(MessageFamily::Res, ResAction, msg, body); }
    void Ntf(LOGIC_MSG msg, const JsonDictionary& body) { Emit(MessageFamily::Ntf, NtfAction, msg, body); }
    void Ask(LOGIC_MSG msg, const JsonDictionary& body) { Emit(MessageFamily::Ask, AskAction, msg, body); }

    // So many points, or the winner's total score, in money, as far as the loser can pay.
    static Winnings CalcWinnings(USER_PHASE winner, int points);
    static Winnings CalcDeltaMoney(USER_PHASE winner);
    // Moves money to the winner, or back from the winner when it is negative, and announces the balances.
    void UpdateMoney(std::int64_t deltaMoney, USER_PHASE winner);

    // Announce each set that has come within one card of completion, and each combination made this turn.
    void UpdateWarn();
    void UpdateMade();
    void UpdateCardIcon(bool isClear);
    void UpdateMissionCardIcon();

    // One builder for each message. Balances, counts, flags and sheets are read from HouseData.
    void ResGameInit();
    void ResGameStart(USER_PHASE user, bool isMission);
    void ResNewGame();
    void ResCardTan(bool success);
    void NtfRoomInfo();
    void NtfCardShuffle();
    void NtfCardDealFirst(const CardRefs& changedCards);
    void NtfCardDealSecond(const CardRefs& changedCards);
    void NtfCardFourCard(FOURCARD_TYPE fourCardType);
    void NtfCardIcon(JsonList changedCards);
    void NtfRaceStart(USER_PHASE user);
    void NtfUpdateScore();
    void NtfRaceShake(USER_PHASE user, const CardRefs& shakeCards);
    void NtfRaceGostop(USER_PHASE user, bool go, bool isAllin);
    void NtfRaceSeriesBbuck(USER_PHASE user, std::int64_t bbuckMoney);
    void NtfRaceMade(USER_PHASE user, MADE_TYPE madeType);
    void NtfRaceGoBbuckShake(USER_PHASE user);
    void NtfRaceBak(USER_PHASE user);
    void NtfCardGukjinMove(USER_PHASE user);
    void NtfUpdateMoney();
    void NtfUpdateMission();
    void NtfMissionSuccess(USER_PHASE user, std::int64_t missionMoney);
    void NtfGameResult(Winnings winnings);
    void NtfNewGame(std::int64_t deltaMoney);
    void AskRaceGostop(USER_PHASE user, Winnings stop);
    void AskCardFourCard(FOURCARD_TYPE fourCardType, const CardRefs& fourCards);
    void AskCardGukjinMove(USER_PHASE user);
    void AskGameResult();

private:
    void Receive(MessageFamily family, LOGIC_MSG msg, std::string_view json);
    void Emit(MessageFamily family, const Action& action, LOGIC_MSG msg, const JsonDictionary& body);

    // Shared, because a step replaces itself from inside its own methods and must outlive them.
    std::shared_ptr<StepBase> m_stepBase;
    // The icons of every card, the room and the score sheets go out at least once in each turn. Their records are
    // kept and brought up to date, since building them again costs more than the rest of the turn.
    JsonDictionary m_everyCardIcon;
    JsonDictionary m_roomState;
    JsonDictionary m_scores;
};

} // namespace Gostop
