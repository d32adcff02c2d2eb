/*
 * Keeps a deck's cards as a plain list of pointers and does the work common to decks: finding,
 * removing, printing and refreshing icons. Taking a card off the list neither moves nor deletes
 * it; flights are left to the subclasses.
 */
#include "Game/InGame/decks/DeckBase.h"

#include "Game/Data/GameData.h"
#include "framework/log/Debug.h"

Card* DeckBase::FindCard(Gostop::CARD_INDEX index) const {
    Card* card = FindCardIn(m_cards, index);
    if (!card)
        Debug::LogVerb("FindCard Null index={0}, Class={1}", index, ClassName());
    return card;
}

void DeckBase::Clear() {
    Tasks().End();
    m_cards.clear();
}

void DeckBase::PopCard(Card* card) {
    std::erase(m_cards, card);
}

// A template makes a subclass of its own, whose name goes on after an underscore.
std::string DeckBase::ClassName() const {
    const std::string name = metaObject()->className();
    // Without an underscore find gives npos and the whole name stays; "HandDeck_X_1" becomes
    // "HandDeck".
    return name.substr(0, name.find('_'));
}

std::string DeckBase::ToString() const {
    std::string text = ClassName();
    for (const Card* card : m_cards)
        text += '\n' + card->CardInfo().ToString();
    return text;
}

void DeckBase::FollowCardIcons() {
    GameData::CardData().OnValueChanged(this, [this](const CardData& data) {
        // The list is read at each change, so cards added after the subscription are covered. A
        // card's index is its place in CardList, and one beyond the end keeps its icon.
        for (Card* card : m_cards)
            if (const std::size_t index = ToNumber(card->CardInfo().Index); index < data.CardList.size())
                card->UpdateCardIcon(data.CardList[index].CardIcon);
    });
}
