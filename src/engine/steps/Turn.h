// What the cards do in one turn: the played card, the flip, the floor choices, the captures and the junk taken.
// It sends nothing; its record is the body of the turn's responses.
#pragma once

#include "engine/Card.h"

namespace Gostop {

class Turn {
public:
    // The card is in the player's hand.
    Turn(USER_PHASE user, Card& dealCard) : m_user(user), m_deal{&dealCard} {}

    CARD_SELECT_RESULT DealCardResult() const { return m_deal.result; }
    CARD_SELECT_RESULT ReverseCardResult() const { return m_reverse.result; }

    // The cards of the played card's month in the hand, by index.
    CardRefs ShakeCards() const;
    void OfferShake();
    void RecordShake(bool isShake) const;

    // The stages of the turn, in order.
    void ProcessDealCard();
    void ProcessReverseCard();
    // True when the player must choose between two floor cards.
    bool CheckChoiceCard();
    // False, with nothing changed, unless each index names a card offered to its side, or NONE where none was.
    bool Choose(CARD_INDEX forDeal, CARD_INDEX forReverse);
    void EatSubCard();
    void TakePee();

    JsonDictionary ToJson() const;

private:
    // The played card or the flipped one, with its part of the turn's record: m_deal.cardList is the deal card list,
    // m_reverse.choiceCard the chosen reverse card, and so on.
    struct Side {
        Card* card = nullptr;
        CARD_SELECT_RESULT result = CARD_SELECT_RESULT::NONE;
        std::vector<Card> cardList; // each as it was when it landed
        CardRefs choiceCardList;
        Card* choiceCard = nullptr;

        void Lay(Card& landing);
        CardRefs Matches() const;
        void Offer(CardRefs candidates);
        bool Accepts(CARD_INDEX choice) const;
    };

    void PlayBomb(CARD_SELECT_RESULT kind);
    void EatBbuck(Side& side);
    void JudgeFlip();
    void MakeBbuck();
    void CaptureMatches(const Side& side);
    void CaptureBonus(Card& card);
    void Capture(Card& card);
    bool HasCardsLeft() const;
    bool CheckEatAll() const;

    USER_PHASE m_user;
    Side m_deal;
    Side m_reverse;
    CardRefs m_eatCardList;
    CardRefs m_bombCardList; // the dummies that a bomb put into the hand
    int m_takePeeCount = 0;  // the junk value that the opponent owes, a sweep aside
    CardRefs m_takePeeCardList;
    int m_eatAllTakePeeCount = 0; // for a sweep
    CardRefs m_eatAllTakePeeCardList;
};

} // namespace Gostop
