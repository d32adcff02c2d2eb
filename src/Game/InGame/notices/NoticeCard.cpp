/*
 * Turns a card into a picture index and a mission mark, or hides the view.
 */
#include "Game/InGame/notices/NoticeCard.h"

using Gostop::CARD_ICON;

REGISTER_COMPONENT(NoticeCard);

void NoticeCard::SetCard(const Gostop::Card& card) {
    const bool isCard = card.Index != Gostop::CARD_INDEX::NONE;
    setVisible(isCard);
    if (isCard)
        m_cardIndex = ToNumber(card.Index);
    // MISSION wins when both flags are set; with neither there is no mark.
    m_missionSprite = HasFlag(card.CardIcon, CARD_ICON::MISSION)          ? "ico_mission_on"
                      : HasFlag(card.CardIcon, CARD_ICON::NO_EAT_MISSION) ? "ico_mission_off"
                                                                          : "";
}
