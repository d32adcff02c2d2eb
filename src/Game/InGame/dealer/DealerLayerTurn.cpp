// The sequences of a turn, in the order in which the rules resolved it.
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/effects/EffectLayer.h"
#include "framework/log/Debug.h"
#include "framework/popup/global/GlobalPopup.h"

using Gostop::JsonDictionary;
using Gostop::USER_PHASE;
using Host::Task;
using Result = Gostop::CARD_SELECT_RESULT;

namespace {

// A result that is shown where its card landed, and counted for the player.
struct Outcome {
    Result result;
    InGameEffectType effect;
    // A pointer to member lets each row name its own counter; ShowOutcome passes it to Tally
    // together with the user.
    int HistroyRecordInfo::*counter;
};

// A result without a row here, such as NORMAL or CARD_CHOICE, makes ShowOutcome show and count
// nothing.
constexpr Outcome kOutcomes[] = {
    {Result::JJOCK, InGameEffectType::Jjock, &HistroyRecordInfo::MyJjockCount},
    {Result::DDADAK, InGameEffectType::Ddadak, &HistroyRecordInfo::MyDdadakCount},
    {Result::BBUCK, InGameEffectType::Bbuck, &HistroyRecordInfo::MyBbuckCount},
    {Result::EAT_BBUCK, InGameEffectType::EatBbuck, &HistroyRecordInfo::MyEatBbuckCount},
    {Result::EAT_BBUCK_SELF, InGameEffectType::SelfBbuck, &HistroyRecordInfo::MyEatBbuckSelfCount},
};

// Plays an effect on the card that landed last; `across` runs from its middle (0) to its right edge (1).
Task<> ShowOnLastCard(const SubDeck& floor, InGameEffectType effect, USER_PHASE user, float across = 0) {
    const QQuickItem* card = floor.GetLastCardTransform();
    // The offset is in the card's own coordinates, measured from its middle: a card 80 wide with
    // `across` at 1 gives x = 40, its right edge. An empty floor falls back to the zero vector.
    const Host::Vector3 position =
        card ? Host::ToWorld(card, {across * static_cast<float>(card->width()) / 2, 0, 0}) : Host::Vector3();
    return EffectLayer::Instance()->EffectController().ShowAsync(effect, user, position);
}

// A turn counts as empty-handed only if the flip was NORMAL and nothing was captured. A pending
// choice for the played card rules it out, since captures may still follow, and so does BOMB. A
// pending choice for the flip already fails the NORMAL test.
bool CapturesNothing(const TurnResponse& turn) {
    return turn.ReverseResult == Result::NORMAL && turn.Captured.empty() && turn.DealResult != Result::CARD_CHOICE &&
           turn.DealResult != Result::BOMB;
}

} // namespace

void DealerLayer::OnCardSelect(const JsonDictionary& json) {
    // A refusal is merely watched, while an accepted selection keeps the gate shut until
    // PlaySelection has finished.
    if (json.HasKey("error_message"))
        FromLogic::Instance()->Watch(RefuseSelection(json.GetString("error_message")));
    else
        FromLogic::Instance()->ShutGateDuring(PlaySelection(json));
}

void DealerLayer::OnCardChoice(const JsonDictionary& json, bool reverseChoice) {
    FromLogic::Instance()->ShutGateDuring(PlayChoice(json, reverseChoice));
}

void DealerLayer::OnCardGukjinMove(USER_PHASE user, const Gostop::Card& gukjinCardInfo) {
    Debug::LogVerb("OnCardGukjinMove user={0} // Card={1}", user, gukjinCardInfo);
    FromLogic::Instance()->ShutGateDuring(MoveGukjin(user, gukjinCardInfo));
}

// The engine still waits for a card, so the turn goes back to whoever had it.
Task<> DealerLayer::RefuseSelection(std::string message) {
    // A failure thrown by the popup is logged here, so that the hand is still aligned and the turn
    // still handed back below.
    try {
        GlobalPopup::Assert(false, "OnCardSelect Error", message);
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
    }
    co_await AnimationController().myDeck().AlignHandDeck();
    SetTurn(GameData::RoomData().UserPhase());
}

// The body is taken by value because a coroutine can outlive its caller's arguments. It is parsed
// in full before the first animation, so a JsonError leaves the table as it was.
Task<> DealerLayer::PlaySelection(JsonDictionary json) {
    const TurnResponse turn = TurnResponse::OfSelection(json);
    if (turn.DealResult == Result::SHAKE) {
        // The answer brings the whole turn as a new response, so the gate opens while the question is asked.
        FromLogic::Instance()->Watch(ShakeCardProcess(turn.Played, turn.User));
        co_return;
    }
    // A bonus card brings its captures along in the first step, so EatCardProcess is not called on
    // this path, and the flip that follows shows no outcome.
    if (turn.DealResult == Result::CARD_BONUS) {
        co_await DealBonusCardProcess(turn.Played, turn.Captured, turn.User);
        co_await ReverseCardProcess(turn.Flipped);
    } else {
        co_await PlayHandCard(turn);
        co_await PlayFlip(turn);
        // Captures wait until both cards have landed, because PlayHandCard and PlayFlip place
        // their effects on the floor's last card.
        co_await EatCardProcess(turn.Captured);
    }
    co_await PlayTakings(turn);
}

Task<> DealerLayer::PlayChoice(JsonDictionary json, bool reverseChoice) {
    const TurnResponse turn = TurnResponse::OfChoice(json);
    // The first part of the turn, in PlayFlip, turns the pile's card before it asks for a choice.
    // When the choice was about that flipped card, it is therefore not turned again here.
    if (!reverseChoice)
        co_await ReverseCardProcess(turn.Flipped);
    co_await EatCardProcess(turn.Captured);
    co_await PlayTakings(turn);
}

Task<> DealerLayer::PlayHandCard(TurnResponse turn) {
    co_await DealCardProcess(turn.Played, turn.User);
    if (turn.DealResult == Result::DOUBLE_BOMB || turn.DealResult == Result::TRIPPLE_BOMB) {
        // The dummies follow the played card, so the bomb effect below appears over the last card
        // of the whole set.
        co_await BombCardProcess(turn.Dummies, turn.User);
        const auto effect =
            turn.DealResult == Result::DOUBLE_BOMB ? InGameEffectType::DoubleBomb : InGameEffectType::TrippleBomb;
        co_await ShowOnLastCard(AnimationController().subDeck(), effect, turn.User);
    } else if (turn.DealResult == Result::EAT_BBUCK || turn.DealResult == Result::EAT_BBUCK_SELF) {
        // Only the two ways of eating a bbuck are announced at this point. Outcomes carried by
        // ReverseResult wait for PlayFlip.
        co_await ShowOutcome(turn.DealResult, turn.User);
    }
}

Task<> DealerLayer::PlayFlip(TurnResponse turn) {
    co_await ReverseCardProcess(turn.Flipped);
    if (turn.DealResult == Result::CARD_CHOICE || turn.ReverseResult == Result::CARD_CHOICE)
        co_await ChoiceCardProcess(turn.ChoiceForPlayed, turn.ChoiceForFlipped, turn.User);
    // With a NORMAL flip, no captures and a NORMAL played card, Tear appears at the card's right
    // edge. The same turn with captures goes to ShowOutcome, which finds no row for NORMAL and
    // finishes at once.
    if (CapturesNothing(turn))
        co_await ShowOnLastCard(AnimationController().subDeck(), InGameEffectType::Tear, turn.User, 1);
    else
        co_await ShowOutcome(turn.ReverseResult, turn.User);
}

// This is a plain function that hands on the effect's task, so the tally is made at the call and
// does not wait for the effect to end.
Task<> DealerLayer::ShowOutcome(Result result, USER_PHASE user) {
    const auto* outcome = std::ranges::find(kOutcomes, result, &Outcome::result);
    if (outcome == std::end(kOutcomes))
        return Host::Ready();
    Tally(outcome->counter, user);
    return ShowOnLastCard(AnimationController().subDeck(), outcome->effect, user);
}

// How every turn ends: the junk that it wins from the opponent, the sweep and its junk, and tidying up.
Task<> DealerLayer::PlayTakings(TurnResponse turn) {
    co_await TakePeeProcess(turn.TakenJunk, turn.User);
    co_await EatAllProcess(turn.IsSweep, turn.User);
    co_await TakePeeProcess(turn.TakenForSweep, turn.User);
    co_await RepositionCardProcess();
}

Task<> DealerLayer::MoveGukjin(USER_PHASE user, Gostop::Card record) {
    PlayerDeck& side = AnimationController().Side(user);
    Card* card = side.FindCard(record.Index);
    if (!card)
        co_return Debug::LogError("국진 카드가 {0}한테 없다 // {1}", user, record);
    // The new record has to be in place before the move, because MoveToDeck is given just the side
    // and the card, and the record names the pile to go to. Repositioning comes last, once the
    // card has changed piles.
    card->SetCardInfo(record);
    co_await AnimationController().MoveToDeck(side, card);
    co_await side.RepositionCardsAsync();
}
