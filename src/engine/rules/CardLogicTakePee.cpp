#include "engine/rules/CardLogicTakePee.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/DeckLogic.h"

#include <span>

namespace Gostop::CardLogicTakePee {

namespace {

using enum CARD_PEE_TYPE;
using Kinds = std::initializer_list<CARD_PEE_TYPE>;

// Below, `recent` is the junk pile with the latest capture first, and a rule that does not apply gives no cards.

// The latest cards of these kinds, if they add up to exactly what is owed.
CardRefs ExactRun(const CardRefs& recent, int owed, Kinds kinds) {
    CardRefs run;
    for (Card* card : recent) {
        if (owed > 0 && std::ranges::count(kinds, card->Pee()) > 0) {
            run.push_back(card);
            owed -= card->PeeValue();
        }
    }
    return owed == 0 ? run : CardRefs{};
}

// The latest card of the first of these kinds that the pile has.
CardRefs Latest(std::span<Card* const> recent, Kinds kinds) {
    for (const CARD_PEE_TYPE kind : kinds)
        if (const auto card = std::ranges::find(recent, kind, &Card::Pee); card != recent.end())
            return {*card};
    return {};
}

// The last rule always applies.
CardRefs FirstThatApplies(std::initializer_list<CardRefs> rules) {
    return *std::find_if(rules.begin(), rules.end() - 1, [](const CardRefs& cards) { return !cards.empty(); });
}

// The pile is worth more than what is owed.
CardRefs NextPayment(const CardRefs& recent, int owed) {
    if (owed == 1)
        return Latest(recent, {NORMAL, DOUBLE, TRIPLE});
    if (owed == 2) {
        const auto lastTwo = std::span(recent).first(std::min<std::size_t>(2, recent.size()));
        return FirstThatApplies(
            {Latest(lastTwo, {DOUBLE}), ExactRun(recent, owed, {NORMAL}), Latest(recent, {DOUBLE, TRIPLE})});
    }
    const CardRefs mixedRun =
        FirstThatApplies({ExactRun(recent, owed, {NORMAL, DOUBLE, TRIPLE}), ExactRun(recent, owed, {NORMAL, DOUBLE})});
    if (owed % 2 == 1)
        return FirstThatApplies({mixedRun, Latest(recent, {TRIPLE}), {recent.front()}});
    return FirstThatApplies({mixedRun, ExactRun(recent, owed, {NORMAL}), ExactRun(recent, owed, {DOUBLE}),
                             Latest(recent, {TRIPLE, DOUBLE, NORMAL})});
}

} // namespace

TakenPee TakePee(int takePeeValue, USER_PHASE takeUserPhase) {
    TakenPee taken{.remainPeeValue = takePeeValue};
    const Deck& pile = HouseData::GetEatDeck(OpponentOf(takeUserPhase), CARD_TYPE::PEE);
    while (taken.remainPeeValue > 0 && pile.Count() > 0) {
        const CardRefs& cards = pile.CardList();
        const bool takesAll = taken.remainPeeValue >= pile.PeeValue();
        const CardRefs payment = takesAll ? cards : NextPayment({cards.rbegin(), cards.rend()}, taken.remainPeeValue);
        for (Card* card : payment) {
            DeckLogic::MoveToEatDeck(*card, takeUserPhase);
            taken.resultCardList.push_back(card);
            taken.remainPeeValue -= card->PeeValue();
        }
        LogicLog::LogVerb("TakePee. remainPeeValue: {0} peeList.Count {1}", taken.remainPeeValue, pile.Count());
    }
    return taken;
}

} // namespace Gostop::CardLogicTakePee
