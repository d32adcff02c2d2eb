// A pile of cards on the table. It takes a card in with a flight that can be awaited, and gives one up at once.
#pragma once

#include "Game/InGame/cards/Card.h"

#include <vector>

// One of a deck's timing records, as the timing file and its editor know it.
struct DeckTiming {
    std::string_view key;
    std::string_view fieldName;
    std::string_view header;
    CardAnimationConst* record;
};

class DeckBase : public Host::Component {
    Q_OBJECT

public:
    // In the order of arrival.
    const std::vector<Card*>& DeckCardList() const { return m_cards; }
    Card* FindCard(Gostop::CARD_INDEX index) const;

    // Also ends whatever the deck was doing.
    virtual void Clear();
    virtual void PopCard(Card* card);
    void AddCard(Card* card) { m_cards.push_back(card); }
    virtual Host::Task<> AddCardAsync(Card* card) = 0;

    // In the order of the timing file. The next move uses whatever is written to them.
    virtual std::vector<DeckTiming> Timings() { return {}; }

    std::string Name() const { return objectName().toStdString(); }
    std::string ClassName() const;
    std::string ToString() const;

protected:
    void OnStart() override { Clear(); }
    // From now on the deck's cards show the hints that the engine sends.
    void FollowCardIcons();

    std::vector<Card*> m_cards;
};
