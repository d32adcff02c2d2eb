#include "engine/rules/CardLogicDeal.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/DeckLogic.h"

namespace Gostop::CardLogicDeal {

DECK_INDEX DeckOfPosition(int position, USER_PHASE leader) {
    if (position >= kDealtCount)
        return DECK_INDEX::MAIN;
    // Two rounds, each of four to the floor, five to the follower and five to the leader.
    const int inRound = position % (kDealtCount / 2);
    if (inRound < 4)
        return DECK_INDEX::SUB;
    return HandDeckOf(inRound < 9 ? OpponentOf(leader) : leader);
}

CardRefs CardDealFirst(USER_PHASE leader) {
    CardRefs dealt = HouseData::GetDeck(DECK_INDEX::MAIN).CardList();
    dealt.resize(kDealtCount);
    for (int position = 0; position < kDealtCount; ++position) {
        const DECK_INDEX deck = DeckOfPosition(position, leader);
        dealt[position]->SetOpen(deck != DECK_INDEX::OTHER_HAND);
        DeckLogic::MoveToDeck(*dealt[position], deck);
    }
    return dealt;
}

CardRefs CardDealSecond(USER_PHASE leader) {
    LogicLog::LogVerb("바닥패 중 보너스패 확인CardDealSecond {0}", leader);
    // A replacement joins the list being walked, since in an arranged deal it may be a bonus card too.
    CardRefs moved = HouseData::GetFloor().BonusCards();
    for (std::size_t next = 0; next < moved.size(); ++next) {
        if (!moved[next]->Bonus())
            continue;
        DeckLogic::MoveToEatDeck(*moved[next], leader);
        moved.push_back(HouseData::GetDeck(DECK_INDEX::MAIN).CardList().front());
        DeckLogic::MoveToFloorFaceUp(*moved.back());
    }
    return moved;
}

} // namespace Gostop::CardLogicDeal
