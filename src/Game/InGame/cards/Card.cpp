/*
 * Ties the engine's record of a card to what the table shows: the record picks the face picture
 * and the pose, while CardAnimation does the moving. SetCardInfo has to come before FlyTo, which
 * reads the pose from the current record.
 */
#include "Game/InGame/cards/Card.h"

#include "framework/log/Debug.h"

REGISTER_COMPONENT(Card);

namespace {

// All the dummies share one picture.
constexpr int kDummySprite = 50;

} // namespace

void Card::SetCardInfo(const Gostop::Card& cardInfo) {
    // Setting the same record twice makes the old one equal to the new, and the card's origin is
    // lost.
    m_oldCardInfo = std::exchange(m_cardInfo, cardInfo);
    Debug::LogVerb("<color=magenta>[카드 정보 변경] {0}({1}) {2} 로 이동. - 기존({3})</color>", cardInfo.ToKor(),
                   cardInfo.Index, cardInfo.DeckIndex, m_oldCardInfo.DeckIndex);
    // Index 3 gives card_3, while 50 and everything above it give card_50.
    m_faceSprite = QString::fromStdString(fmt::format("card_{}", std::min(ToNumber(cardInfo.Index), kDummySprite)));
}

Host::Vector3 Card::OpenRotation() const {
    return m_cardInfo.Open() ? CardConst::CardOpenRotation : CardConst::CardBackRotation;
}

Host::Task<> Card::FlyTo(QQuickItem* target, Host::Vector3 localPosition, const CardAnimationConst& timing) {
    return m_cardAnimation->ToAsync(target, localPosition, OpenRotation(), timing);
}

// The card's present position is passed as the destination, and no turn is started.
Host::Task<> Card::ChangeInPlace(const CardAnimationConst& timing) {
    return m_cardAnimation->LocalToAsync(Host::LocalPosition(this), timing);
}

// Both records and the face picture stay as they were until the next SetCardInfo.
void Card::ResetCard() {
    m_cardAnimation->ResetCard();
    m_hints->ResetIcon();
    m_cardHitEffectAnimator->SetTrigger("None");
    cardAnimationState = CardAnimationState::Normal;
}

void Card::UpdateCardIcon(Gostop::CARD_ICON cardIcon) {
    m_cardInfo.CardIcon = cardIcon;
    m_hints->UpdateCardIcon(cardIcon);
}

void Card::Hit(bool bigHit) {
    m_cardHitEffectAnimator->SetTrigger(bigHit ? "BigHit" : "Hit");
}

Card* FindCardIn(const std::vector<Card*>& cards, Gostop::CARD_INDEX index) {
    const auto found = std::ranges::find(cards, index, [](const Card* card) { return card->CardInfo().Index; });
    return found != cards.end() ? *found : nullptr;
}
