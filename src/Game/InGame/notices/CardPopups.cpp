/*
 * Fills the notices that show cards and passes the player's answers on. ChoiceEatPopup answers
 * through the callback it was given, while the other questions go to AnsLogic or ReqLogic as the
 * MY side. Each of them closes before it answers, so whatever the answer sets off finds the notice
 * already closed.
 */
#include "Game/InGame/notices/CardPopups.h"

#include "Game/InGame/bridge/AnsLogic.h"
#include "Game/InGame/bridge/ReqLogic.h"

using Gostop::CARD_INDEX;
using Gostop::USER_PHASE;

REGISTER_COMPONENT(ChoiceEatPopup);
REGISTER_COMPONENT(ChoiceFourCardPopup);
REGISTER_COMPONENT(BothFourCardPopup);
REGISTER_COMPONENT(ShakePopup);
REGISTER_COMPONENT(GukjinMovePopup);

namespace {

// The views set the count: there must be at least as many cards as views, or at() throws.
void ShowCards(const QList<NoticeCard*>& views, const std::vector<Gostop::Card>& cards) {
    for (int i = 0; i < views.size(); ++i)
        views[i]->SetCard(cards.at(i));
}

} // namespace

void ChoiceEatPopup::SetPopup(const Gostop::Card& cardInfo1, const Gostop::Card& cardInfo2, SelectCardCallBack result) {
    m_card1Index = cardInfo1.Index;
    m_card2Index = cardInfo2.Index;
    m_selectCardCallBack = std::move(result);
    ShowCards(m_cards, {cardInfo1, cardInfo2});
}

void ChoiceEatPopup::SelectCard(int cardIndex) {
    // Taken out before Close, which would drop it. A second press then finds no callback and only
    // closes.
    const SelectCardCallBack callback = std::exchange(m_selectCardCallBack, nullptr);
    Close();
    if (callback)
        callback(cardIndex == 1 ? m_card1Index : m_card2Index);
}

void ChoiceEatPopup::Close() {
    // The member is emptied first, but the callback lives on in this local until the base has
    // closed, so its captures are destroyed last.
    const SelectCardCallBack dropped = std::exchange(m_selectCardCallBack, nullptr);
    NotiPopupBase::Close();
}

void ChoiceFourCardPopup::SetPopup(CARD_INDEX card1Index, CARD_INDEX card2Index, CARD_INDEX card3Index,
                                   CARD_INDEX card4Index) {
    ShowCards(m_cards,
              {Gostop::Card(card1Index), Gostop::Card(card2Index), Gostop::Card(card3Index), Gostop::Card(card4Index)});
}

void ChoiceFourCardPopup::OnChoiceFourCard(bool go) {
    Close();
    AnsLogic::AnsFourCard(go, USER_PHASE::MY);
}

void BothFourCardPopup::SetPopup(const Four& mine, const Four& others) {
    for (const auto& [views, four] : {std::pair{&m_myCards, &mine}, {&m_otherCards, &others}})
        ShowCards(*views, {Gostop::Card((*four)[0]), Gostop::Card((*four)[1]), Gostop::Card((*four)[2]),
                           Gostop::Card((*four)[3])});
}

void ShakePopup::SetPopup(const Gostop::Card& cardInfo1, const Gostop::Card& cardInfo2, const Gostop::Card& cardInfo3,
                          const Gostop::Card& cardInfo4) {
    // NoticeCard hides itself for a NONE card, so a shake of three shows three pictures in a popup
    // with four views.
    ShowCards(m_cards, {cardInfo1, cardInfo2, cardInfo3, cardInfo4});
}

void ShakePopup::OnShakePopup(bool shake) {
    Close();
    ReqLogic::ReqCardShake(shake, USER_PHASE::MY);
}

void GukjinMovePopup::OnGukjinMove(bool move) {
    Close();
    AnsLogic::AnsCardGukjinMove(move, USER_PHASE::MY);
}
