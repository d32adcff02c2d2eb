// Owns the table's cards and the piles they lie in, and carries each card to the pile that its record names.
#pragma once

#include "Game/InGame/decks/MainDeck.h"
#include "Game/InGame/decks/PlayerDeck.h"
#include "Game/InGame/decks/SubDeck.h"

class DealerAnimationController : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, cardMovingArea)
    BINDING(MainDeck*, mainDeck)
    BINDING(SubDeck*, subDeck)
    BINDING(PlayerDeck*, otherDeck)
    BINDING(PlayerDeck*, myDeck)
    // The parent of the cards that are in no pile, from where they fly in.
    BINDING(QQuickItem*, cardSuffleStartPosition)

public:
    MainDeck& mainDeck() const { return *m_mainDeck; }
    SubDeck& subDeck() const { return *m_subDeck; }
    PlayerDeck& otherDeck() const { return *m_otherDeck; }
    PlayerDeck& myDeck() const { return *m_myDeck; }
    // Any side but MY is the opponent's.
    PlayerDeck& Side(Gostop::USER_PHASE user) const { return user == Gostop::USER_PHASE::MY ? myDeck() : otherDeck(); }

    // The pool: every card there is. It only grows.
    const std::vector<Card*>& CardList() const { return m_cardList; }
    void MakeCardList(std::size_t count);

    // Whether cards land straight in this game.
    bool CardAlign() const { return m_table.CardAlign; }
    void SetCardAlign(bool cardAlign) { m_table.CardAlign = cardAlign; }

    // The shuffled cards come from the junk pile of the player who leads.
    void SetCardSuffleStartPosition(Gostop::USER_PHASE user);
    Host::Task<> ShuffleStart();
    // Moves the cards one by one from the draw pile or the floor, then tidies the floor and the hands.
    Host::Task<> CardDeal(std::vector<Card*> changeCardList);

    Host::Task<> MoveToDeck(DeckBase& sourceDeck, Card* card);
    Host::Task<> ReverseMainDeckCard(Card* card);
    Host::Task<> BombCardMoveToDeck(Card* bombCard);

    // Ends every move and returns all the cards to the pool.
    void Clear();

private:
    void OnCreate() override;
    void OnStart() override;

    void InstantiateCard();
    void ReturnToPool(Card* card);
    Host::Task<> CardListMoveToMainDeck(std::vector<Card*> cards, double delay);
    Host::Task<> DealCard(Card* card);
    Host::Task<> AlignEachDeck();

    CardTable m_table;
    std::vector<Card*> m_cardList;
};
