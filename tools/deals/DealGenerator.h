// Makes a list of arranged deals: it shuffles, has each shuffle played many times, and keeps those that the player wins
// whichever way the cards are played. Every draw comes from the app's generator, so a seed repeats a list.
#pragma once

#include "Game/Bot/BalanceTan.h"
#include "deals/Duel.h"

#include <map>

// The part of the score sheet that a deal earns most from, junk aside unless there is little else.
enum class WinningWay { Brights, Animals, Ribbons, Junk };
BOOST_DESCRIBE_ENUM(WinningWay, Brights, Animals, Ribbons, Junk)

// The model that stands in for the player: it knows every strategy and always follows them.
BotInfo PlayerModel();

class DealGenerator {
public:
    explicit DealGenerator(BALANCE_TAN_TYPE list) : m_list(list) {}

    // The player leads in every second deal. No way of winning takes up more than a third of either leader's deals.
    BalanceTan Generate(int count);

private:
    BalanceTanData FindDeal(Gostop::USER_PHASE leader, int limitOfEachWay);
    std::optional<WinningWay> Try(const BalanceTanData& deal, Gostop::USER_PHASE leader);

    BALANCE_TAN_TYPE m_list;
    Duel m_duel;
    Gostop::PerUser<std::map<WinningWay, int>> m_kept;
};
