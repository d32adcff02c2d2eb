// Directs the card play: shows each of the engine's results as a sequence of moves, and hands the turn over.
// The message gate stays shut while a sequence runs, so the score never changes ahead of the cards.
#pragma once

#include "Game/Data/player/HistroyRecordInfo.h"
#include "Game/InGame/InGameLayer.h"
#include "Game/InGame/dealer/DealerAnimationController.h"
#include "Game/InGame/dealer/DealerUI.h"
#include "Game/InGame/dealer/TurnResponse.h"

class DealerLayer : public InGameLayer<DealerLayer> {
    Q_OBJECT
    BINDING(DealerAnimationController*, animationController)
    BINDING(DealerUI*, ui)

public:
    // The side whose turn was started last. It outlasts the game.
    Gostop::USER_PHASE CurrentTurnUser = Gostop::USER_PHASE::NONE;

    DealerAnimationController& AnimationController() const { return *m_animationController; }
    DealerUI& UI() const { return *m_ui; }

    // `user` leads.
    void OnGameStart(Gostop::USER_PHASE user, bool isMission);
    // Stacks the draw pile in the order of GameData's card list.
    void OnCardShuffle();
    void OnCardDealFirst(const std::vector<Gostop::Card>& changedCardList);
    void OnCardDealSecond(const std::vector<Gostop::Card>& changedCardList);
    void OnRaceStart(const Gostop::JsonDictionary& json);

    // For RES_CARD_SELECT and RES_CARD_SHAKE.
    void OnCardSelect(const Gostop::JsonDictionary& json);
    // With `reverseChoice` no card is flipped.
    void OnCardChoice(const Gostop::JsonDictionary& json, bool reverseChoice);
    void OnCardGukjinMove(Gostop::USER_PHASE user, const Gostop::Card& gukjinCardInfo);

    // MY makes the hand playable, OTHER has the opponent play after a pause, and NONE only takes the marks away.
    void SetTurn(Gostop::USER_PHASE userPhase);
    // Asks the engine to play the card. False, and logged, when it is not in that hand.
    bool ReqCardSelect(Gostop::CARD_INDEX cardIndex, Gostop::USER_PHASE userPhase);

    // Lists the cards of one pile, or all of them for NONE, in the verbose log.
    void DebugLogCard(Gostop::DECK_INDEX deckIndex) const;

    // Ends every sequence and clears the table.
    void Clear() override;

private:
    using Records = std::vector<Gostop::Card>;

    Host::Task<> Shuffle();
    Host::Task<> Deal(Records records, Card::CardAnimationState state);
    Host::Task<> PlayOpponent();

    // The sequences of a turn, in DealerLayerTurn.cpp.
    Host::Task<> RefuseSelection(std::string message);
    Host::Task<> PlaySelection(Gostop::JsonDictionary json);
    Host::Task<> PlayChoice(Gostop::JsonDictionary json, bool reverseChoice);
    Host::Task<> PlayHandCard(TurnResponse turn);
    Host::Task<> PlayFlip(TurnResponse turn);
    Host::Task<> ShowOutcome(Gostop::CARD_SELECT_RESULT result, Gostop::USER_PHASE user);
    Host::Task<> PlayTakings(TurnResponse turn);
    Host::Task<> MoveGukjin(Gostop::USER_PHASE user, Gostop::Card record);

    // The steps that they are made of, in DealerLayerSteps.cpp.
    Host::Task<> DealCardProcess(Records played, Gostop::USER_PHASE user);
    Host::Task<> BombCardProcess(Records dummies, Gostop::USER_PHASE user);
    Host::Task<> DealBonusCardProcess(Records played, Records captured, Gostop::USER_PHASE user);
    Host::Task<> ShakeCardProcess(Records shown, Gostop::USER_PHASE user);
    Host::Task<> ReverseCardProcess(Records flipped);
    Host::Task<> ChoiceCardProcess(Records forPlayed, Records forFlipped, Gostop::USER_PHASE user);
    Host::Task<Gostop::CARD_INDEX> ChooseFloorCard(Records pair, Gostop::USER_PHASE user);
    Host::Task<> EatCardProcess(Records captured);
    Host::Task<> TakePeeProcess(Records taken, Gostop::USER_PHASE takeUser);
    Host::Task<> EatAllProcess(bool isEatAll, Gostop::USER_PHASE user);
    Host::Task<> RepositionCardProcess();

    // Counts a feat, if it is the player's.
    static void Tally(int HistroyRecordInfo::*counter, Gostop::USER_PHASE user);
};
