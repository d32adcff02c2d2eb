/*
 * Sorts a hand into the cards that each strategy would play, mostly by counting how many cards of
 * a month lie in the hand and in another pile. GetStrategyCardList is the entry point; it returns
 * candidates in no order of merit and leaves the final pick to its caller. Nothing is stored
 * between calls, so the result depends only on the strategy and the view.
 */
#include "Game/Bot/BotStrategy.h"

#include <algorithm>
#include <array>
#include <iterator>

using namespace Gostop;

namespace BotStrategy {

namespace {

using enum STRATEGY_BOT;
using Cards = std::vector<Card>;

// Indexed by the enum's value, so the names must stay in the order of STRATEGY_BOT. A missing name
// at the end would still compile and leave an empty text.
constexpr std::array<std::string_view, ToNumber(NONE) + 1> kDisplayNames{
    "초출",        "보너스피",  "폭탄",      "뻑먹기",    "흔들기",      "굳은자", "와일드",
    "버리기-열끝", "버리기-띠", "버리기-피", "버리기-광", "버리기-쌍피", "랜덤",   "-"};

int CountOf(const Cards& cards, CARD_MONTH month) {
    return static_cast<int>(std::ranges::count(cards, month, &Card::Month));
}

Cards Select(const Cards& cards, auto predicate) {
    Cards selected;
    std::ranges::copy_if(cards, std::back_inserter(selected), predicate);
    return selected;
}

Cards Joined(Cards first, const Cards& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The hand's cards of the months of which it holds exactly `inHand` and the pile exactly `inPile`.
Cards GetStrategySameMonth(const Cards& hand, int inHand, const Cards& pile, int inPile) {
    return Select(hand, [&](const Card& card) {
        return CountOf(hand, card.Month()) == inHand && CountOf(pile, card.Month()) == inPile;
    });
}

// Bombs and bbucks cannot be taken away, so they can wait for their own strategies.
Cards PlainCaptures(const BotView& view) {
    // These calls come back through GetStrategyCardList, but BOMB and FIX_BBUK never lead here
    // again, so the recursion ends. With one card on the floor, a month held once or twice is a
    // plain capture; held three times it is a bomb and is left out.
    const Cards kept = Joined(GetStrategyCardList(BOMB, view), GetStrategyCardList(FIX_BBUK, view));
    return Select(view.hand, [&](const Card& card) {
        return CountOf(view.floor, card.Month()) > 0 && std::ranges::find(kept, card) == kept.end();
    });
}

} // namespace

std::string_view DisplayName(STRATEGY_BOT strategy) {
    return kDisplayNames.at(ToNumber(strategy));
}

STRATEGY_BOT GetDefaultStrategyType(const Card& card) {
    switch (card.Type()) {
    case CARD_TYPE::CAP: return DROP_Gwang;
    case CARD_TYPE::TEN: return DROP_Yoeul;
    case CARD_TYPE::TEE: return DROP_Ddi;
    case CARD_TYPE::PEE: return DROP_Fee_OnePoint;
    case CARD_TYPE::SPECIAL: return DROP_Fee_TwoPoint;
    default: return NONE;
    }
}

Cards GetStrategyCardList(STRATEGY_BOT strategy, const BotView& view) {
    const Cards& hand = view.hand;
    switch (strategy) {
    case CHOCHUL: return PlainCaptures(view);
    case BONUS: return Select(hand, &Card::Bonus);
    case BOMB:
        // The two halves cannot overlap, as a month has either two or three cards in the hand. All
        // matching hand cards are returned, not one for each month.
        return Joined(GetStrategySameMonth(hand, 2, view.floor, 2), GetStrategySameMonth(hand, 3, view.floor, 1));
    case FIX_BBUK: return GetStrategySameMonth(hand, 1, view.floor, 3);
    case SHAKE: return GetStrategySameMonth(hand, 3, view.floor, 0);
    case FIX:
        // Each captured pile is counted by itself: both missing cards must lie in the same one.
        return Joined(GetStrategySameMonth(hand, 2, view.myCaptured, 2),
                      GetStrategySameMonth(hand, 2, view.otherCaptured, 2));
    case WILD: return Select(hand, &Card::Bomb);
    case RANDOM:
    // NONE must not reach the default branch, where it would match cards whose type has no
    // strategy of its own.
    case NONE: return {};
    // Serves the DROP strategies, which look at the card's type alone and ignore the floor.
    default: return Select(hand, [&](const Card& card) { return GetDefaultStrategyType(card) == strategy; });
    }
}

} // namespace BotStrategy
