/*
 * Finds arranged deals by trial: a shuffle is split into piles, played again and again by two
 * models, and dropped at its first failure. A deal that passes is classed by the way of winning
 * that earned it the most, and kept only while that way has room for its leader. The counts of
 * kept deals belong to the generator, so they carry over from one Generate to the next.
 */
#include "deals/DealGenerator.h"

#include "Game/Data/opponent/TanData.h"
#include "engine/rules/CardLogicDeal.h"
#include "engine/rules/CardLogicShuffle.h"
#include "host/App.h"

using namespace Gostop;

namespace {

// What a deal must stand to get into a list.
struct Trial {
    int games;
    int allowedSetbacks; // games lost or drawn
    // Routs would end a level in a game or two.
    int highestMeanScore;
    // They take turns.
    std::array<int, 3> opponentLevels;
};

// By BALANCE_TAN_TYPE.
constexpr Trial kTrials[] = {
    {.games = 24, .allowedSetbacks = 1, .highestMeanScore = 180, .opponentLevels = {50, 12, 30}},
    {.games = 27, .allowedSetbacks = 0, .highestMeanScore = 85, .opponentLevels = {12, 3, 1}},
};

// A junk point is worth this much of another kind's when a win is classed, since nearly every win has some.
constexpr double kJunkWeight = 0.4;

// The pile points into the caller's vector, which must outlive it and must not grow meanwhile.
CardRefs WellShuffled(std::vector<Card>& cards) {
    CardRefs pile;
    for (Card& card : cards)
        pile.push_back(&card);
    do
        std::ranges::shuffle(pile, Host::App::Instance().Random());
    while (!CardLogicShuffle::IsWellShuffled(pile));
    return pile;
}

BalanceTanData ShuffledDeal(USER_PHASE leader) {
    std::vector<Card> cards;
    cards.reserve(kPlayingCardCount);
    for (int index = 0; index < kPlayingCardCount; ++index)
        cards.emplace_back(index);
    std::map<DECK_INDEX, std::vector<int>> piles;
    // Each position goes to the pile where the engine would deal it for this leader, so every list
    // keeps its dealing order.
    for (int position = 0; const Card* card : WellShuffled(cards))
        piles[CardLogicDeal::DeckOfPosition(position++, leader)].push_back(ToNumber(card->Index));
    const auto text = [&](DECK_INDEX pile) { return fmt::to_string(fmt::join(piles[pile], ",")); };
    // SUN and MISUN go by who leads, not by player: when OTHER leads, SUN is OTHER's hand.
    return {.SUB = text(DECK_INDEX::SUB),
            .SUN = text(HandDeckOf(leader)),
            .MISUN = text(HandDeckOf(OpponentOf(leader))),
            .MAIN = text(DECK_INDEX::MAIN),
            .IS_PLAYER_SUN = leader == USER_PHASE::MY ? "1" : "0",
            .NAME = {}};
}

// With 3 points of ribbons and 7 of junk, junk counts 2.8, so the ribbons class the deal.
void AddPoints(std::map<WinningWay, double>& points, const Score& score) {
    points[WinningWay::Brights] += score.CapScore;
    points[WinningWay::Animals] += score.GodoriScore + score.TenScore;
    points[WinningWay::Ribbons] += score.HongDanScore + score.ChungDanScore + score.ChoDanScore + score.TeeScore;
    points[WinningWay::Junk] += kJunkWeight * score.PeeScore;
}

} // namespace

BotInfo PlayerModel() {
    return {100, 100};
}

BalanceTan DealGenerator::Generate(int count) {
    BalanceTan list;
    for (int position = 0; position < count; ++position) {
        // For 1000 deals each leader has 500 and each way may take 1000 / 2 / 3 + 1 = 167 of them.
        // Three ways then have room for 501, so the list can be filled even if the fourth never
        // turns up.
        BalanceTanData& deal = list.TAN.emplace_back(FindDeal(kBothUsers[position % 2], count / 2 / 3 + 1));
        deal.NAME += fmt::format(" {0}", position);
    }
    return list;
}

BalanceTanData DealGenerator::FindDeal(USER_PHASE leader, int limitOfEachWay) {
    // There is no limit on attempts: this ends only when a deal passes and its way still has room.
    for (;;) {
        BalanceTanData deal = ShuffledDeal(leader);
        if (const auto way = Try(deal, leader); way && m_kept[leader][*way] < limitOfEachWay) {
            ++m_kept[leader][*way];
            deal.NAME = EnumName(*way);
            return deal;
        }
    }
}

// Nothing as soon as the deal has failed its trial.
std::optional<WinningWay> DealGenerator::Try(const BalanceTanData& deal, USER_PHASE leader) {
    const Trial& trial = kTrials[ToNumber(m_list)];
    const JsonList cards = TanData(deal.ToJson()).ToJsonCardList();
    std::map<WinningWay, double> points;
    int setbacks = 0;
    int total = 0;
    for (int game = 1; game <= trial.games; ++game) {
        // Games count from 1, so the opponents of the first trial come in the order 12, 30, 50 and
        // round again.
        const BotInfo opponent(trial.opponentLevels[game % trial.opponentLevels.size()], -1);
        const GameResult result =
            m_duel.Play({.player = PlayerModel(), .opponent = opponent, .leader = leader, .cards = cards});
        const Score& score = result.MyScore();
        setbacks += !result.IsWin();
        total += result.IsWin() ? score.TotalScore / score.DrawGameMulti : 0;
        // A deal that begins badly is seldom worth the rest of its games.
        const bool beginsBadly = game <= 3 && (setbacks > 0 || total > 2 * game * trial.highestMeanScore);
        // With a highest mean of 180, the early limit on the total is 360 after one game, 720
        // after two and 1080 after three. Later only the limit of the whole trial holds, 24 * 180
        // = 4320. A setback in the first three games fails the deal even where one is allowed.
        if (m_duel.HadFourOfAMonth() || beginsBadly || setbacks > trial.allowedSetbacks ||
            total > trial.games * trial.highestMeanScore)
            return std::nullopt;
        AddPoints(points, score);
    }
    // AddPoints has made all four entries by now, so there is a largest one. Of equal ways the one
    // declared first wins.
    return std::ranges::max_element(points, {}, [](const auto& entry) { return entry.second; })->first;
}
