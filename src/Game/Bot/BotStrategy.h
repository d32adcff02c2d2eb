// The strategies by which a computer player picks a hand card, and which cards each of them would play.
#pragma once

#include "engine/Card.h"

#include <string_view>
#include <vector>

// In the order of preference.
enum class STRATEGY_BOT {
    CHOCHUL, // capture from the floor
    BONUS,
    BOMB,
    FIX_BBUK, // take three of a month from the floor
    SHAKE,
    FIX,  // a pair in hand whose other two cards are gone, so that nobody can take it
    WILD, // a dummy card
    DROP_Yoeul,
    DROP_Ddi,
    DROP_Fee_OnePoint,
    DROP_Gwang,
    DROP_Fee_TwoPoint,
    RANDOM,
    NONE,
};
BOOST_DESCRIBE_ENUM(STRATEGY_BOT, CHOCHUL, BONUS, BOMB, FIX_BBUK, SHAKE, FIX, WILD, DROP_Yoeul, DROP_Ddi,
                    DROP_Fee_OnePoint, DROP_Gwang, DROP_Fee_TwoPoint, RANDOM, NONE)

// All that a computer player may see: its own hand, the floor and what each side has captured.
struct BotView {
    std::vector<Gostop::Card> hand;
    std::vector<Gostop::Card> floor;
    std::vector<Gostop::Card> myCaptured; // of side MY, whichever side is looking
    std::vector<Gostop::Card> otherCaptured;
};

namespace BotStrategy {

std::string_view DisplayName(STRATEGY_BOT strategy);

// The strategy that throws away cards of this one's type.
STRATEGY_BOT GetDefaultStrategyType(const Gostop::Card& card);

// The hand cards that suit the strategy. Where months are counted, bonus and dummy cards form one of their own.
std::vector<Gostop::Card> GetStrategyCardList(STRATEGY_BOT strategy, const BotView& view);

} // namespace BotStrategy
