// The floor: the open cards around the draw pile, in one slot for each month.
#pragma once

#include "Game/InGame/decks/AlignedSubDeck.h"
#include "framework/widgets/MultiLayout.h"

class SubDeck : public DeckBase {
    Q_OBJECT
    // For every slot.
    SETTING(float, deckWidth, 30)
    SETTING(float, itemSpace, 20)
    // In the order in which they are filled.
    BINDING_LIST(AlignedSubDeck, subDeckList)
    BINDING(Vosk::Utill::MultiLayout*, multiLayout)

public:
    void Clear() override;
    void PopCard(Card* card) override;
    Host::Task<> AddCardAsync(Card* card) override;
    std::vector<DeckTiming> Timings() override;

    const QList<AlignedSubDeck*>& SubDeckList() const { return m_subDeckList; }

    // The slot that the card will land in, which is remembered as the last one used.
    AlignedSubDeck* GetSubDeckByCardAdd(const Card* card);
    // The top card of that slot, or the slot itself when it is empty. Logs and gives null before any was used.
    QQuickItem* GetLastCardTransform() const;

    // Gathers the cards of a month, which the first deal lays out one to a slot.
    Host::Task<> AlignDeckByMonth();
    Host::Task<> RepositionCardsAsync();

    // With a mission, the slots leave room for its panel.
    void SetLayout(bool isMission);

private:
    void OnCreate() override;
    void OnStart() override;

    AlignedSubDeck* GetEmptySubDeck() const;
    AlignedSubDeck* FindSubDeckEqualMonth(std::optional<Gostop::CARD_MONTH> month) const;

    FloorTimings m_timings;
    AlignedSubDeck* m_lastCardAddedDeck = nullptr;
};
