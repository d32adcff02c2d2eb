/*
 * Splits one set of icon flags into a shown property for each mark, and picks a single effect
 * state from the same flags. The two mission marks also depend on the side that is seen, so they
 * are worked out again when either the flags or the side changes.
 */
#include "Game/InGame/cards/CardHints.h"

using enum Gostop::CARD_ICON;

REGISTER_COMPONENT(CardHints);

void CardHints::UpdateCardIcon(Gostop::CARD_ICON cardIcon) {
    m_cardIcon = cardIcon;
    m_noEat = Has(NO_EAT);
    m_noEatSub = Has(NO_EAT_SUB);
    m_notMyPhase = Has(NOT_MY_PHASE);
    m_eatLock = Has(EAT_LOCK);
    m_cut = Has(CUT);
    m_shake = Has(SHAKE);
    m_eated = Has(EATED);
    m_effect = EffectState();
    ShowMission();
}

void CardHints::SetFaceUp(bool isFaceUp) {
    m_isFaceUp = isFaceUp;
    ShowMission();
}

void CardHints::ShowMission() {
    m_mission = m_isFaceUp && Has(MISSION);
    m_noEatMission = m_isFaceUp && Has(NO_EAT_MISSION);
}

const char* CardHints::EffectState() const {
    // The order is the priority: a card with both BOMB and EAT_OPEN gets "CardEffect_Bomb".
    static constexpr std::array kStates{
        std::pair{DOUBLE_BOMB, "CardEffect_DoubleBomb"},
        std::pair{BOMB, "CardEffect_Bomb"},
        std::pair{EAT_BBUCK, "CardEffect_EatBbuck"},
        std::pair{EAT_OPEN, "CardEffect_EatOpen"},
    };
    for (const auto& [icon, state] : kStates)
        if (Has(icon))
            return state;
    return "Normal";
}
