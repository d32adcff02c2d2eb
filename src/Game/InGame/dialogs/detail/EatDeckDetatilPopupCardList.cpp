/*
 * Copies one player's captured cards and points into what the popup shows. SetUI takes the cards
 * from the player's decks and the points from the race data, and Fill turns them into a card list,
 * a count and a score line for each pile. The piles keep copies, so a later capture appears only
 * after another SetUI.
 */
#include "Game/InGame/dialogs/detail/EatDeckDetatilPopupCardList.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "host/Text.h"
#include "results/popups/ResultTexts.h"

using Gostop::USER_PHASE;

REGISTER_COMPONENT(EatDeckDetatilPopupPile);
REGISTER_COMPONENT(EatDeckDetatilPopupCardList);

namespace {

constexpr std::size_t kDoublingAnimals = 7;

// Every value goes into the total, but only positive values with a name are listed. 열끗 1 and 고도리 5
// give 6점 followed by (열끗1점, 고도리5점) in grey; with nothing to list the total stands alone, as in
// 0점.
std::string ScoreText(const std::vector<EatDeckDetatilPopupPile::Points>& points) {
    int total = 0;
    std::vector<std::string> breakdown;
    for (const auto& [name, value] : points) {
        total += value;
        if (value > 0 && !name.empty())
            breakdown.push_back(fmt::format("{}{}점", name, value));
    }
    return breakdown.empty() ? fmt::format("{}점", total)
                             : fmt::format("{}점<color=#ababab>({})</color>", total, fmt::join(breakdown, ", "));
}

std::vector<Gostop::Card> CardsOf(const DeckBase& deck) {
    std::vector<Gostop::Card> cards;
    for (const Card* card : deck.DeckCardList())
        cards.push_back(card->CardInfo());
    return cards;
}

} // namespace

void EatDeckDetatilPopupPile::Fill(const std::vector<Gostop::Card>& cards, const std::vector<Points>& points,
                                   bool bak) {
    QVariantList shown;
    int count = 0;
    for (const Gostop::Card& card : cards) {
        shown.append(QVariantMap{{"cardIndex", ToNumber(card.Index)},
                                 {"mission", HasFlag(card.CardIcon, Gostop::CARD_ICON::MISSION)}});
        // A sum of card values, so it can differ from the number of cards in the list.
        count += card.PeeValue();
    }
    m_cards = shown;
    m_cardCount = count;
    m_scoreText = Host::ToQString(ScoreText(points));
    m_bak = bak;
}

void EatDeckDetatilPopupCardList::SetUI(USER_PHASE player) {
    const PlayerDeck& side = DealerLayer::Instance()->AnimationController().Side(player);
    const Gostop::RaceData& race = GameData::RoomData().RaceData;
    const Gostop::Score& score = race.UserRaceData[player].Score;
    // A penalty is recorded with the player who inflicts it, and shown on the pile that suffers it.
    const Gostop::UserRaceData& rival = player == USER_PHASE::MY ? race.UserRaceData.Other : race.UserRaceData.My;

    m_capPile->Fill(CardsOf(side.capDeck()), {{ResultTexts::BrightsName(score.CapScore).value_or(""), score.CapScore}},
                    rival.CapBak);
    m_tenPile->Fill(CardsOf(side.tenDeck()), {{"열끗", score.TenScore}, {"고도리", score.GodoriScore}}, rival.TenBak);
    // No penalty is read for the ribbons, so their mark stays off.
    m_teePile->Fill(CardsOf(side.teeDeck()),
                    {{"띠", score.TeeScore},
                     {"홍단", score.HongDanScore},
                     {"청단", score.ChungDanScore},
                     {"초단", score.ChoDanScore}},
                    false);
    m_peePile->Fill(CardsOf(side.peeDeck()), {{"피", score.PeeScore}}, rival.PeeBak);
    // This counts cards, not points: six leave the mark off and seven turn it on.
    m_tenDouble = side.tenDeck().DeckCardList().size() >= kDoublingAnimals;
    // The race data holds one state for both players, so the owner is checked too; otherwise both
    // lists would carry the mark.
    m_gukjinFix = race.GukjinMoved == Gostop::GUKJIN_TYPE::FIXED && race.UserGukjinOwned == player;
}

void EatDeckDetatilPopupCardList::Clear() {
    // Filling with nothing leaves no cards, a count of 0, no penalty mark and the text 0점.
    for (EatDeckDetatilPopupPile* pile : {m_capPile, m_tenPile, m_teePile, m_peePile})
        pile->Fill({}, {}, false);
    m_tenDouble = false;
    m_gukjinFix = false;
}
